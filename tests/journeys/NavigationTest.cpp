// The ways between the real screens: the buttons and rows that lead to another screen, and the back key that
// retraces them.

#include "frameworks/gpu/StarSYS.h"
#include "game/data/Player.h"
#include "game/data/UserData.h"
#include "game/model/ReplayData.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/ClanScreen.h"
#include "game/screens/clan/chat/ClanChatContent.h"
#include "game/screens/clan/chat/messages/JoinClanMessage.h"
#include "game/screens/clan/ui/ClanScreenTitle.h"
#include "game/screens/clanInfo/ClanInfoScreen.h"
#include "game/screens/player/PlayerScreen.h"
#include "game/screens/player/ui/PlayerScreenInfoBlock.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "game/windows/ExitBattleWindow.h"
#include "localserver/Server.h"
#include "localserver/battle/Replays.h"
#include "platform/gpu/Stage.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/server/ProtocolClient.h"

namespace mq::game {
namespace {

using namespace test;
using server::Account;

// Walks between the real screens by tapping their buttons and rows, and retraces the way with the
// back key. Accounts and clans are seeded on the local server before the game starts, and each
// move ends in arriveAt, which waits until the game is idle, so the next tap or back press isn't
// made during a switch. Screens are looked up by kind through the navigation, which also gives a
// screen that was already left. The profile needs a closer check, because a single screen shows
// whichever player was opened last.
struct Navigation : BattleJourney {
    static Ref<PlayerScreenUI> profile() { return navigation().screen(ScreenKind::Player).as<PlayerScreen>()->ui(); }
    static Ref<ClanInfoScreenUI> clanInfo()
    {
        return navigation().screen(ScreenKind::ClanInfo).as<ClanInfoScreen>()->ui();
    }

    /// Arrives, and leaves the player free to touch and to go back.
    void arriveAt(ScreenKind kind)
    {
        // The order matters: touches and the back key are checked only after the switch has come
        // to rest. A failed check names the screen and lets the journey go on.
        waitForScreen(kind);
        waitUntilIdle();
        EXPECT_TRUE(display::StarSYS::stage->touchable()) << nameOf(kind);
        EXPECT_FALSE(BackStackManager::instance()->isBlocked()) << nameOf(kind);
    }

    void goBackTo(ScreenKind kind)
    {
        pressBack();
        arriveAt(kind);
    }

    // Arriving at the profile screen doesn't tell whose profile it is, as it may still hold the
    // player shown before, or none yet. So the wait goes on until the user is there and has the
    // expected pid.
    void waitForProfileOf(const Device& whose)
    {
        arriveAt(ScreenKind::Player);
        waitUntil([&] { return profile()->user() && profile()->user()->pid == whose.pid(); }, "the profile");
    }

    /// A rival at the top of the board who founded "Night Shift", and a mate of the rival's in it.
    void seedRivalClan()
    {
        // The rate of 5000 puts the rival where a row of the board can be tapped without
        // scrolling. The clan has to be founded first, as the mate joins by the id that this
        // returns.
        rival = local.seed([](Account& account) {
            account.name = "Rival";
            account.rate = 5000;
        });
        rivalMate = local.seed([](Account& account) { account.name = "Sidekick"; });
        const int clanId = local.foundClan(rival, {.title = "Night Shift"});
        local.joinClan(rivalMate, clanId);
    }

    // Filled by seedRivalClan and kept, so that a test can tell by pid whose profile is shown.
    Device rival;
    Device rivalMate;
};

TEST_F(Navigation, TheMainScreensSideButtonsLeadToTheirScreensAndBackLeadsHome)
{
    start([](Account& account) { account.level = 5; });
    const struct {
        const char* icon;
        ScreenKind screen;
    } BUTTONS[] = {
        {"imgs/ico_btn_01a_achievements.png", ScreenKind::Achievements},
        {"imgs/ico_btn_01a_message.png", ScreenKind::Journal},
        {"imgs/ico_btn_01a_top.png", ScreenKind::Top},
        {"imgs/ico_btn_01a_replay.png", ScreenKind::ReplayTV},
        {"imgs/ico_btn_02a_player.png", ScreenKind::Player},
    };
    // Each round starts and ends on the main screen, so the rows don't depend on one another. The
    // buttons panel has to go with the main screen and come back with it.
    for (const auto& button : BUTTONS) {
        tapTexture(button.icon);
        arriveAt(button.screen);
        EXPECT_FALSE(isShown(GameView::instance()->getMainButtonsPanel())) << nameOf(button.screen);
        goBackTo(ScreenKind::BattleChoice);
        EXPECT_TRUE(isShown(GameView::instance()->getMainButtonsPanel())) << nameOf(button.screen);
    }
    // Read after the profile was left: the screen keeps the user it showed last.
    EXPECT_EQ(profile()->user()->pid, device.pid()) << "the player button shows the player's own profile";
}

TEST_F(Navigation, TheTrainingButtonLeadsIntoAPracticeBattleThatIsLeftForTheMainScreen)
{
    start([](Account& account) { account.level = 5; });
    tapTexture("imgs/ico_btn_01a_training.png");
    waitForBattle();
    // In a battle the back key doesn't leave at once but asks in a window, and the tap is limited
    // to that window's button.
    pressBack();
    tapText(text("windows.battleFinish.okButton"), waitFor<ExitBattleWindow>());
    arriveAt(ScreenKind::BattleChoice);
    EXPECT_TRUE(isShown(GameView::instance()->getMainButtonsPanel()));
}

TEST_F(Navigation, LeaderboardRowsLeadToProfilesAndClansWhoseRowsLeadOn)
{
    // Seeded before the start, so that the rival and the clan are there when the board is opened.
    seedRivalClan();
    start([](Account& account) { account.level = 5; });
    tapTexture("imgs/ico_btn_01a_top.png");
    arriveAt(ScreenKind::Top);

    tapText("Rival");
    waitForProfileOf(rival);
    tap(profile()->infoBlock()->clanButton());
    arriveAt(ScreenKind::ClanInfo);
    waitForText("Night Shift", clanInfo());
    // Looked for in the members panel only, so that the tap lands on the member's row and not on
    // the same name elsewhere.
    tapText("Sidekick", clanInfo()->membersPanel());
    waitForProfileOf(rivalMate);

    // One profile screen serves every player, so going back passes it only once.
    goBackTo(ScreenKind::ClanInfo);
    // The way out was the board, the rival, the clan, the mate. The way back is the clan and then
    // the board, two presses for three steps, as the rival's profile isn't passed again.
    goBackTo(ScreenKind::Top);

    // The board's other tab reaches the same clan without a profile between, so here one press
    // leads back to the board.
    tapTexture("imgs/ico_btn_01a_clans.png");
    tapText("Night Shift");
    arriveAt(ScreenKind::ClanInfo);
    waitForText("Sidekick", clanInfo()->membersPanel());
    goBackTo(ScreenKind::Top);
    goBackTo(ScreenKind::BattleChoice);
}

TEST_F(Navigation, TheClanTabsInfoButtonLeadsToTheOwnClanWhoseSettingsButtonLeadsBackToTheTab)
{
    // Seeded by hand instead of through start, because the clan needs its founder's account before
    // the game runs.
    device = local.seed([](Account& account) { account.level = 5; });
    const int clanId = local.foundClan(device, {.title = "Home Guard"});
    startOn(device);
    tapTexture("imgs/ico_btn_04a_clans.png");
    arriveAt(ScreenKind::Clan);
    const Ref<ClanScreenUI> clanTab = navigation().screen(ScreenKind::Clan).as<ClanScreen>()->ui();

    // The search is limited to the title, as the same icon also serves other buttons, such as the
    // one on an application in the chat.
    tap(findTexture("imgs/ico_btn_01a_info.png", clanTab->title()));
    arriveAt(ScreenKind::ClanInfo);
    waitForText("Home Guard", clanInfo());
    EXPECT_EQ(clanInfo()->clanId, clanId);

    tap(clanInfo()->infoPanel()->settingsButton());
    arriveAt(ScreenKind::Clan);
    // Arriving at the clan tab isn't enough: the title tells that it opened on the settings.
    waitForText(text("screens.Clans.settings"), clanTab->title());
}

TEST_F(Navigation, AnApplicationsInfoButtonInTheChatLeadsToTheApplicantsProfileAndBack)
{
    const Device applicant = local.seed([](Account& account) {
        account.name = "Knocker";
        account.level = 4;
    });
    device = local.seed([](Account& account) { account.level = 5; });
    // The clan is private, so the newcomer has to apply, and the application shows up as a message
    // in the chat.
    const int clanId = local.foundClan(device, {.title = "Shut Door", .isPrivate = true});
    startOn(device);
    tapTexture("imgs/ico_btn_04a_clans.png");
    arriveAt(ScreenKind::Clan);
    const Ref<ClanScreenUI> clanTab = navigation().screen(ScreenKind::Clan).as<ClanScreen>()->ui();
    // The application is sent only once the chat is open, so it has to appear there while the
    // player is looking.
    waitUntil([&] { return clanTab->currentContent() == clanTab->chatContent(); }, "the chat");

    // A second player without a game of his own: he talks to the server directly, and must log in
    // before he can apply.
    const auto knocker = create<ProtocolClient>(applicant);
    knocker->logIn();
    knocker->call("clan.join.request", Value::object({{"clanId", clanId}, {"text", "Let me in"}}));
    const auto application = waitFor<JoinClanMessage>();
    tap(findTexture("imgs/ico_btn_01a_info.png", application));
    waitForProfileOf(applicant);
    goBackTo(ScreenKind::Clan);
}

TEST_F(Navigation, AReplayThatIsLeftReturnsToWhereItWasOpened)
{
    constexpr int FIRST_ARENA = 1;
    // Replays are staged on the server before the start. The client learns of them by its poll, so
    // the list has to be waited for before its first entry is taken.
    local->transact([&] { server::replays::stageExhibition(*local, FIRST_ARENA); });
    start([](Account& account) { account.level = 5; });
    waitUntil([] { return !Player::instance()->replaysTV.getRepalysByArenaID(FIRST_ARENA).empty(); }, "the poll");
    const std::string replayId = Player::instance()->replaysTV.getRepalysByArenaID(FIRST_ARENA).at(0)->id;

    // The last origin is none of the known ones and stands for the fallback, the main screen.
    const struct {
        std::string origin;
        ScreenKind returnsTo;
    } ORIGINS[] = {
        {ReplayData::ORIGIN_JOURNAL, ScreenKind::Journal},
        {ReplayData::ORIGIN_TV, ScreenKind::ReplayTV},
        {ReplayData::ORIGIN_CLAN, ScreenKind::Clan},
        {"elsewhere", ScreenKind::BattleChoice},
    };
    // One replay is opened four times, each time from the screen where the last round ended. The
    // second round starts on the journal but names the TV as its origin, and must end on the TV's
    // screen, so the origin decides and not the screen before.
    for (const auto& [origin, returnsTo] : ORIGINS) {
        MainGameManager::instance()->goToWatchReplay(replayId, origin);
        waitForBattle();
        tapTexture("imgs/ico_btn_01c_close_01.png");
        arriveAt(returnsTo);
    }
}

} // namespace
} // namespace mq::game
