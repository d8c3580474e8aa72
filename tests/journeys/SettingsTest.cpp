// The settings, the name change from them, and linking a device by key.

#include "app/project/App.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/GameSYS.h"
#include "game/audio/AudioConstants.h"
#include "game/audio/AudioManager.h"
#include "game/data/Player.h"
#include "game/view/overlays/BlockArea.h"
#include "game/windows/AttachDeviceWindow.h"
#include "game/windows/ChangeNameWindow.h"
#include "game/windows/LabeledInput.h"
#include "game/windows/SettingWindow.h"
#include "localserver/ApiError.h"
#include "localserver/Server.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Desktop.h"
#include "tests/support/game/Journey.h"
#include "tests/support/server/ProtocolClient.h"
#include "util/log/LoggerImplementator.h"
#include "util/log/SaveLogHelper.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// Opens the settings and the windows behind them with taps and typed text, then compares what the
// client shows with what the account on the local server holds. The fixture supplies the way into
// those windows and needs a started game. A request reaches the server some time after the tap, so
// account values are polled with waitUntil while the client's own values are read at once. Where
// the server has to answer differently, or its calls are to be recorded, a test replaces an entry
// in the method table before the tap that leads to the call.
constexpr const char* SETTINGS_BUTTON = "imgs/ico_btn_01a_options.png";

struct Settings : Journey {
    Ref<SettingWindow> openSettings()
    {
        tapTexture(SETTINGS_BUTTON);
        return waitFor<SettingWindow>();
    }

    /// From the settings to the dialog that asks which device this is.
    Ref<AttachDeviceWindow> openAttach()
    {
        // The settings open while the arguments are evaluated, so the text is looked for inside a
        // window that is already there.
        tapText(text("settings.attach"), openSettings());
        return waitFor<AttachDeviceWindow>();
    }

    static AudioManager& audio() { return AudioManager::instance(); }

    /// The whole log as an export would write it, reports' and developers' content alike.
    static std::string wholeLog() { return SaveLogHelper::getFullLog(*LoggerImplementator::instance()); }
};

// The two switches are independent: each step changes one of them and must leave the other alone,
// on the client and in the account.
TEST_F(Settings, MusicAndSoundSwitchHereAndOnTheServer)
{
    start();
    const auto window = openSettings();
    saveScreenshot("settings");
    EXPECT_THAT(shownTexts(window), Contains(text("settings.userID") + " " + Player::instance()->pid()));
    EXPECT_EQ(window->musicToggle()->text(), text("settings.turnOff"));

    tap(window->musicToggle());
    EXPECT_EQ(audio().playingCount(AudioConstants::BUTTON_CLICK), 1) << "the tap clicks";
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(window->musicToggle()->text(), text("settings.turnOn"));
    // Skins are compared by address, so the button has to use this very object and not one that
    // looks the same.
    EXPECT_EQ(&window->musicToggle()->skin(), &ButtonSkin::RECT_GREEN_BUTTON);
    waitUntil([&] { return !account().music; }, "the music to be off on the server");
    // Read only after the music request has arrived, so a request that had switched off both would
    // show up here.
    EXPECT_TRUE(account().sound);

    tap(window->soundToggle());
    EXPECT_EQ(audio().soundVolume(), 0);
    waitUntil([&] { return !account().sound; }, "the sound to be off on the server");

    tap(window->musicToggle());
    EXPECT_EQ(audio().musicVolume(), 1);
    waitUntil([&] { return account().music; }, "the music to be on again");

    std::vector<std::string> opened;
    // Only addresses are recorded, so that a request of another kind cannot disturb the exact list
    // compared below.
    runtime::onDesktopRequest().addHandler({this, [&](runtime::DesktopRequest request, const std::string& address) {
                                                if (request == runtime::DesktopRequest::OpenUrl)
                                                    opened.push_back(address);
                                            }});
    tapText(text("settings.helpBtn"), window);
    EXPECT_THAT(opened, ElementsAre("mailto:help@moonquarry.example"));
    EXPECT_TRUE(find<SettingWindow>()) << "the help leaves the settings open";

    pressBack();
    waitUntilIdle();
    EXPECT_FALSE(find<SettingWindow>());
    // A new window takes its captions from the settings as they now stand: music is on and offers
    // to be turned off, sound is off and offers to be turned on.
    const auto again = openSettings();
    EXPECT_EQ(again->musicToggle()->text(), text("settings.turnOff"));
    EXPECT_EQ(again->soundToggle()->text(), text("settings.turnOn"));
}

TEST_F(Settings, TheNameChangesFromTheSettings)
{
    start([](server::Account& account) { account.nameChangedTimes = 1; });
    tapText(text("settings.nameBtn"), openSettings());
    const auto window = waitFor<ChangeNameWindow>();
    EXPECT_FALSE(find<SettingWindow>());
    // type() names no target, so the field has to be tapped first to receive the text.
    tap(find<LabeledInput>(window));
    type("Slate Reader");
    tapText(text("windows.changeName.changeBtn"), window);
    waitUntil([&] { return account().name == "Slate Reader"; }, "the new name");
    EXPECT_EQ(Player::instance()->name(), "Slate Reader");
}

// The key panel and the generate button take turns: while a key is shown no other can be asked
// for, and when the time is up both return to their first state.
TEST_F(Settings, TheOldDeviceShowsAKeyForTwoMinutes)
{
    start();
    tapText(text("windows.attachDevice.oldBtn"), openAttach());
    const auto window = waitFor<AttachGenerateKeyWindow>();
    EXPECT_FALSE(isShown(window->keyPanel()));
    tap(window->generateButton());
    waitUntil([&] { return isShown(window->keyPanel()); }, "the key");
    EXPECT_THAT(window->key()->text(), SizeIs(8));
    EXPECT_THAT(wholeLog(), Not(HasSubstr(window->key()->text()))) << "the key hands the account over";
    EXPECT_EQ(window->countdown()->text(), "02:00");
    EXPECT_TRUE(window->generateButton()->isDisabled());
    saveScreenshot("attach-key");

    // Of the 120 seconds 61 are gone here, which leaves 00:59. The next 60 make it 121, one second
    // past the end.
    wait(61'000);
    EXPECT_EQ(window->countdown()->text(), "00:59");
    wait(60'000);
    EXPECT_FALSE(isShown(window->keyPanel()));
    EXPECT_FALSE(window->generateButton()->isDisabled());
}

TEST_F(Settings, AKeyTooShortOrAFailedRequestLeavesTheOldDeviceFreeToAskAgain)
{
    start();
    tapText(text("windows.attachDevice.oldBtn"), openAttach());
    const auto window = waitFor<AttachGenerateKeyWindow>();
    std::string answer = "A";
    // The method reads `answer` by reference, so changing the string between taps changes the
    // server's next reply. insert_or_assign is needed because the entry exists already and a plain
    // insert would keep it.
    local->methods.insert_or_assign("settings.generateLink",
                                    server::Method(server::Access::Player, [&](server::Call&) -> Value {
                                        if (answer.empty())
                                            throw server::ApiError("UserError.Busy", std::string("Busy, try again ") +
                                                                                         app::App::ALLOWED_SAPI_ERROR);
                                        return Value::object({{"code", answer}});
                                    }));

    // A code of one character is answered with an alert and does not reach the panel.
    tap(window->generateButton());
    tapText(text("alert.attachGenerateKey.closeBtn"), waitFor<MessageBoxWindow>());
    EXPECT_FALSE(isShown(window->keyPanel()));
    EXPECT_FALSE(window->generateButton()->isDisabled());

    // An error after which the game goes on: the server API reconnects, and the input is free again.
    answer.clear();
    // Has to come before the tap that provokes the error; the words are the readable part of the
    // message thrown above.
    allowError("Busy, try again");
    tap(window->generateButton());
    waitUntil([] { return display::StarSYS::stage->touchable(); }, "the connection");
    waitUntilIdle();
    // The stage's touchable flag and the block area can each hold back input, so both are checked
    // before the next tap.
    EXPECT_FALSE(isShown(GameSYS::blockArea));
    EXPECT_FALSE(isShown(window->keyPanel()));

    // The same window is used for a third request, so neither failure may have left it stuck. Five
    // characters are enough here, though the server's own keys have eight.
    answer = "KEY42";
    tap(window->generateButton());
    waitUntil([&] { return isShown(window->keyPanel()); }, "the key");
    EXPECT_EQ(window->key()->text(), "KEY42");
}

TEST_F(Settings, ANewDeviceTakesTheGameOfAKeyAndStartsAgain)
{
    const Device old = local.seed([](server::Account& account) { account.name = "Old Hand"; });
    ProtocolClient oldDevice(old);
    oldDevice.logIn();
    // A genuine key, made by the server for the seeded account, so that linking below runs the
    // real method from end to end.
    const std::string code = oldDevice.call("settings.generateLink")["code"].toString();
    start();
    int relaunches = 0;
    // The comparison adds 1 for a relaunch and 0 for another request.
    runtime::onDesktopRequest().addHandler(
        {this, [&](runtime::DesktopRequest request) { relaunches += request == runtime::DesktopRequest::Relaunch; }});

    const auto choice = openAttach();
    saveScreenshot("attach-device");
    tapText(text("windows.attachDevice.newBtn"), choice);
    tapText(text("confirm.attachSendKeyWarning.confirmBtn"), waitFor<MessageBoxWindow>());
    const auto window = waitFor<AttachSendKeyWindow>();

    tap(window->input());
    type("WRONGKEY");
    tapText(text("windows.attachSendKey.sendBtn"), window);
    // findAll does not wait, so the message has to be there before the count can show that it is
    // the only one.
    waitFor<MessageBoxWindow>();
    EXPECT_THAT(findAll<MessageBoxWindow>(), SizeIs(1));
    tapText(text("alert.attachSendKey.closeBtn"), waitFor<MessageBoxWindow>());
    waitUntilIdle();
    EXPECT_FALSE(find<MessageBoxWindow>());
    EXPECT_TRUE(find<AttachSendKeyWindow>()) << "a wrong key leaves the window open";

    // The window still holds the wrong key, and the code would otherwise be typed after it.
    window->input()->reset();
    tap(window->input());
    type(code);
    std::vector<std::string> sent;
    // This must be a copy: the entry is overwritten in place, and a reference to it would make the
    // replacement call itself.
    const server::Method link = local->methods.at("settings.link");
    local->methods.insert_or_assign("settings.link",
                                    server::Method(server::Access::Player, [&, link](server::Call& call) {
                                        sent.push_back(call.params.getString("code"));
                                        Value response;
                                        link.run(call, response);
                                    }));
    tapText(text("windows.attachSendKey.sendBtn"), window);
    const auto success = waitFor<MessageBoxWindow>();
    // One request with exactly the typed code. The wrong key is not in the list because it was
    // sent before the recording began.
    EXPECT_THAT(sent, ElementsAre(code));
    EXPECT_THAT(wholeLog(), Not(HasSubstr(code)));
    EXPECT_TRUE(findText(text("alert.attachSendKeySuccess.title"), success));
    pressBack();
    EXPECT_TRUE(find<MessageBoxWindow>()) << "only the restart leads on";
    tapText(text("alert.attachSendKeySuccess.closeBtn"), success);
    EXPECT_EQ(relaunches, 1);
    // The device of this game is now listed in the seeded account, which is what the relaunch will
    // log in to.
    EXPECT_THAT(local.account(old).devices, Contains(device.pid()));
}

} // namespace
} // namespace mq::game
