/*
 * Puts the application's content on a simulated stage of 600 by 800 and checks what the user would
 * see and what a tap sets off. FrameView builds the content and its message box manager and
 * publishes the manager in AppSYS; the tests then add panels, boxes or pop-ups, advance virtual
 * time and look at positions, texts and layout calls. FatalError adds a record of desktop
 * requests, so that restarts and opened links can be checked as well.
 */
#include "app/locale/BaseLocale.h"
#include "app/utils/AppMessageBoxManager.h"
#include "app/utils/FatalErrorManager.h"
#include "app/utils/MouseEventLog.h"
#include "app/view/BaseAppContent.h"
#include "app/view/BaseAppMessageBox.h"
#include "app/view/BaseAppPopupMessage.h"
#include "app/view/CornerPanels.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "root/papi/atMobile/AndCorePAPI.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/Logged.h"
#include "util/content/loader/ContentLoaderImplementator.h"
#include "util/log/SaveLogHelper.h"

#include <gmock/gmock.h>

namespace mq::app {

namespace {

using namespace test;
using namespace testing;

struct FrameView : Test, Object {
    Ref<BaseAppContent> content = create<BaseAppContent>();
    Ref<AppMessageBoxManager> boxes = create<AppMessageBoxManager>(content);

    FrameView()
    {
        resizeStage(600, 800);
        content->updateLayout(600, 800);
        vec::Stage::instance().addChild(content);
        AppSYS::messageBoxManager = boxes;
    }
};

TEST_F(FrameView, CornerPanelsMakeRoomForEachOther)
{
    AppSYS::contentLoader = create<ContentLoaderImplementator>(nullptr);
    const auto fps = create<BaseAppFPSPanel>();
    const auto loads = create<BaseAppContentLoadPanel>();
    const auto time = create<BaseAppTimePanel>();
    const auto logButton = create<BaseAppLogButtonPanel>();
    content->toggleFPSPanel();
    content->addFPSPanel(fps);
    content->addContentLoadPanel(loads);
    content->addTimePanel(time);
    content->addLogButtonPanel(logButton);
    content->showFPSPanel();
    content->showContentLoadPanel();
    content->showTimePanel();
    content->showLogButtonPanel();
    // Each corner is filled outwards from the edge: the time is 80 wide and starts at 520, and the
    // 40 wide button sits left of it at 480.
    EXPECT_EQ(fps->getBounds(nullptr), (Rectangle{0, 780, 60, 20}));
    EXPECT_EQ(loads->x(), 60);
    EXPECT_EQ(time->getBounds(nullptr), (Rectangle{520, 0, 80, 20}));
    EXPECT_EQ(logButton->x(), 480);

    runtime::runFor(1100);
    EXPECT_THAT(fps->text(), MatchesRegex("FPS (59|60)\\.[0-9]"));
    EXPECT_THAT(time->text(), MatchesRegex("0:0[01]\\.[0-9]{3}"));

    // A tap with Ctrl leaves the panel; a plain one hides it, and its neighbour moves up to the
    // edge: the button goes from 480 to 600 - 40 = 560.
    tapOn(fps, {.ctrl = true});
    EXPECT_TRUE(fps->visible());
    tapOn(fps);
    tapOn(time);
    EXPECT_EQ(loads->x(), 0);
    EXPECT_EQ(logButton->x(), 560);
}

TEST_F(FrameView, TheLogViewerOpensAboveLaterBoxesAndCanBeForced)
{
    const auto log = create<RecordingPanel>();
    std::vector<bool> announced;
    AppSYS::onLogIsToggled.addHandler({this, [&](bool isOpen) { announced.push_back(isOpen); }});
    content->addLogPanel(log);
    // The viewer is closed, so forcing it shut does nothing. The next call opens it, and forcing
    // it open again announces nothing but scrolls once more, hence two scrolls for one
    // announcement.
    content->toggleLogPanel(false);
    content->toggleLogPanel();
    content->toggleLogPanel(true);
    EXPECT_THAT(announced, ElementsAre(true));
    EXPECT_EQ(log->scrolls, 2);
    EXPECT_THAT(log->layout, ElementsAre(0, 18, 600, 782));

    const auto box = boxes->showMessageBox({.message = "first"}).as<BaseAppMessageBox>();
    const auto later = boxes->showMessageBox({.message = "second"}).as<BaseAppMessageBox>();
    const auto game = create<WaitingGame>();
    content->addGame(game);
    // A game goes to the bottom even when added last, and the open viewer stays above boxes shown
    // after it: game 0, first box 1, second 2, viewer 3.
    EXPECT_EQ(content->getChildIndex(game->view), 0);
    EXPECT_EQ(content->getChildIndex(later), 2);
    EXPECT_EQ(content->getChildIndex(log), 3);

    content->updateLayout(1000, 400);
    EXPECT_EQ(box->x(), (1000 - box->baseWidth()) / 2);
    EXPECT_EQ(box->y(), (400 - box->baseHeight()) / 2);

    // A closed viewer follows the size too, so that it opens at the right one.
    content->toggleLogPanel();
    content->updateLayout(800, 500);
    EXPECT_FALSE(log->parent());
    EXPECT_THAT(log->layout, ElementsAre(0, 18, 800, 482));
    EXPECT_THAT(announced, ElementsAre(true, false));
}

TEST_F(FrameView, OnlyAnAdministratorOpensTheConsoleWhichStandsOnTheBottomEdge)
{
    const auto console = create<RecordingPanel>();
    std::vector<bool> announced;
    AppSYS::onConsoleIsToggled.addHandler({this, [&](bool isOpen) { announced.push_back(isOpen); }});
    content->addConsolePanel(console);
    // y is the bottom edge, 800, and 60 is the starting height. A later layout passes 0 as the
    // height and changes just the position and the width.
    EXPECT_THAT(console->layout, ElementsAre(0, 800, 600, 60));
    content->toggleConsolePanel();
    EXPECT_FALSE(console->parent());

    AppSYS::adminMode = true;
    content->toggleConsolePanel();
    EXPECT_TRUE(console->visible());
    EXPECT_EQ(console->parent(), content.get());
    content->updateLayout(1000, 400);
    EXPECT_THAT(console->layout, ElementsAre(0, 400, 1000, 0)) << "the height is the console's own";

    // A command that hides the console leaves it in place, unannounced, and the next toggle opens it again.
    console->hide();
    content->toggleConsolePanel();
    EXPECT_TRUE(console->visible());
    content->toggleConsolePanel();
    EXPECT_FALSE(console->visible());
    EXPECT_FALSE(console->parent());
    EXPECT_THAT(announced, ElementsAre(true, true, false));
}

TEST_F(FrameView, TheClockShowsAtOnceAndThenEveryEighthFrame)
{
    const auto time = create<BaseAppTimePanel>();
    content->addTimePanel(time);
    content->showTimePanel();
    runtime::runFrame();
    const std::string first = time->text();
    EXPECT_EQ(first, SaveLogHelper::formatStamp(runtime::getTimer()));
    // Seven more frames pass with the timer 70 ms on, yet the text stands still; the eighth
    // refreshes it.
    for (int frame = 1; frame < 8; ++frame) {
        runtime::advanceVirtualTime(10);
        runtime::runFrame();
    }
    EXPECT_EQ(time->text(), first);
    runtime::advanceVirtualTime(10);
    runtime::runFrame();
    EXPECT_EQ(time->text(), SaveLogHelper::formatStamp(runtime::getTimer()));
    EXPECT_NE(time->text(), first);
}

TEST_F(FrameView, ABoxWrapsAndCutsItsMessageAndReportsItsButtons)
{
    std::vector<int> chosen;
    std::string message;
    while (message.size() < 600)
        message += "word ";
    const auto box =
        create<BaseAppMessageBox>(MessageBoxContent{.message = message,
                                                    .actions = {"Yes", "No"},
                                                    .callback = {this, [&](int index) { chosen.push_back(index); }}},
                                  BaseAppMessageBox::Options{.maxWidth = 300, .maxHeight = 260});
    box->load();
    content->addMessageBox(box);
    EXPECT_THAT(box->baseWidth(), AllOf(Gt(200), Le(300)));
    // The field still holds the whole message; the height limit cuts what is visible, not the
    // text.
    EXPECT_EQ(fieldShowing(message)->height(), 60);

    tapOn(fieldShowing("No"));
    tapOn(fieldShowing("Yes"));
    // A tap 13 pixels in from the top right corner reports -1, where buttons report their index in
    // actions. None of the three removes the box; that is left to whoever receives the callback.
    tap({box->x() + box->baseWidth() - 13, box->y() + 13});
    EXPECT_THAT(chosen, ElementsAre(1, 0, -1));
    EXPECT_TRUE(box->stage());
}

TEST_F(FrameView, APopUpLastsFromItsLatestShowing)
{
    const auto popup = create<BaseAppPopupMessage>(content);
    PopupMessageManager manager(popup);
    manager.show("one");
    runtime::runFor(3000);
    manager.show("<b>two");
    // This ends 3900 ms after the second showing and 6900 after the first, so a new showing has to
    // restart the span, which runs out between 3.9 and 4.1 seconds.
    runtime::runFor(3900);
    EXPECT_TRUE(fieldShowing("<b>two"));
    runtime::runFor(200);
    EXPECT_FALSE(popup->parent());
}

TEST_F(FrameView, AClickIsLoggedUnderTheObjectThatHandlesIt)
{
    struct Discreet : vec::Sprite, INotMouseLoggable {};
    // The tap hits the face, a child without a handler, while the click handler sits on the
    // button. The log entry has to name the button and its ancestors, not the face.
    const auto addButton = [&](const Ref<vec::Sprite>& button, double left) {
        const auto face = create<vec::Sprite>();
        face->graphics().beginFill(0);
        face->graphics().drawRect(left, 0, 50, 50);
        button->addChild(face);
        button->setName("button");
        button->onMouse(vec::Mouse::Click).addHandler([] {});
        content->addChild(button);
    };
    const auto log = create<RecordingPanel>();
    content->addLogPanel(log);
    content->toggleLogPanel();
    addButton(create<vec::Sprite>(), 0);
    addButton(create<Discreet>(), 100);
    addButton(log, 200);
    logMouseEvents(content, false);

    // Just the first tap is logged: the second button is marked INotMouseLoggable and the third is
    // the log viewer itself.
    for (const double x : {10, 110, 210})
        tap({x, 20});
    ASSERT_THAT(loggedNotes("mouse/"), SizeIs(1));
    EXPECT_EQ(loggedNotes("mouse/")[0]->text(), "mouse/click: button/BaseAppContent/Stage (10,20)");
}

struct FatalError : FrameView {
    DesktopRequests desktop;

    // Called for its effect alone: the platform instance has to exist before a button asks for a
    // restart or a link.
    FatalError() { AndCorePAPI::instance(); }

    /// The title, the message and the buttons of the box that a fresh manager shows.
    std::vector<std::string> boxFor(const std::string& code, const char* details = nullptr)
    {
        // The old box must go first, or its texts would be collected with the new ones. A fresh
        // manager is needed as well, since one manager reacts to its first error alone.
        boxes->hideMessageBox(onStage<BaseAppMessageBox>());
        FatalErrorManager().triggerFatalError(ErrorProxyFactory::create("1 < 2", code),
                                              details ? DataProxy(parseJson(details)) : DataProxy());
        std::vector<std::string> texts;
        for (const Ref<vec::TextField>& field : allOnStage<vec::TextField>())
            texts.push_back(field->text());
        return texts;
    }
};

TEST_F(FatalError, TextsComeFromTheDetailsThenTheCatalogueThenTheDefaults)
{
    EXPECT_THAT(boxFor(""), ElementsAre("Fatal error occured!", "", "Restart"));

    AppSYS::locale = create<BaseLocale>("ru");
    AppSYS::locale->loadSourcesFromObject(parseJson(R"({"title": "Oh", "defaultMessage": "broke", "idleError": "idle",
        "banMessage": "banned", "severalRunGame": "twice", "buttons": {"restart": "Again"}})"),
                                          "windows.fatalError");
    // Code 20 has no text of its own and takes defaultMessage; 10052 and 91011 have theirs. Code 2
    // gets no button at all.
    EXPECT_THAT(boxFor("20"), ElementsAre("Oh", "broke", "Again"));
    EXPECT_THAT(boxFor("10052"), ElementsAre("Oh", "twice", "Again"));
    EXPECT_THAT(boxFor("91011", R"({"title": "Zzz"})"), ElementsAre("Zzz", "idle", "Again"));
    EXPECT_THAT(boxFor("2"), ElementsAre("Oh", "banned"));
    // Details of the wrong type are passed over one by one: title and buttons fall back to the
    // catalogue while banMessage is still used.
    EXPECT_THAT(boxFor("20", R"({"title": {}, "buttons": 5, "banMessage": "why"})"), ElementsAre("Oh", "why", "Again"));
    tapOn(fieldShowing("Again"));
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::Relaunch], SizeIs(1));
}

TEST_F(FatalError, SupportOpensOnlyWebAddresses)
{
    for (const char* details : {R"({"supportURL": "file:///etc/passwd"})", R"({"supportURL": "market://x"})",
                                R"({"supportURL": "mailto:a@b.test?attach=/etc/passwd"})",
                                R"({"supportURL": "HTTP://Help.test/"})", R"({"supportURL": "https://help.test/"})"}) {
        // The button appears whatever the address, but just http and https, in either letter case,
        // lead to a request. mailto is refused here, though navigateToURL accepts it.
        EXPECT_THAT(boxFor("1028", details), ElementsAre(_, _, "Support"));
        tapOn(fieldShowing("Support"));
    }
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::OpenUrl], ElementsAre("HTTP://Help.test/", "https://help.test/"));
}

TEST(CorePAPI, LinksFromTheServerOpenOnlyAsWebMailOrStoreAddresses)
{
    DesktopRequests desktop;
    for (const char* url : {"https://news.test/a b", "mailto:help@test", "market://details?id=q", "file:///etc/passwd",
                            "sh -c x", "--version"})
        AndCorePAPI::instance()->navigateToURL(url, "_blank");
    // The last three, a file address and two texts without a scheme, are refused, each with a note
    // in the log.
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::OpenUrl],
                ElementsAre("https://news.test/a b", "mailto:help@test", "market://details?id=q"));
    EXPECT_THAT(loggedNotes("Address not opened"), SizeIs(3));
}

TEST_F(FatalError, MarkupFromOutsideIsShownAndCopiedAsItIsWritten)
{
    AppSYS::adminMode = true;
    // Admin mode appends the debug part, with the code and the message that boxFor gives the
    // error, and adds the copy button. The characters stay as written on screen and in the
    // clipboard, with no entities.
    const std::string message = "<b>x</b> & y\n\ndebug:\nCustom error: code=7, message=1 < 2";
    EXPECT_THAT(boxFor("7", R"({"title": "<i>t", "banMessage": "<b>x</b> & y", "buttons": {"restart": "<r>"}})"),
                ElementsAre("<i>t", message, "Copy to clipboard", "<r>"));
    tapOn(fieldShowing("Copy to clipboard"));
    EXPECT_EQ(runtime::clipboardText(), message);
}

TEST_F(FatalError, OnlyTheFirstCounts)
{
    FatalErrorManager manager;
    manager.triggerFatalError(ErrorProxyFactory::create("first"));
    manager.triggerFatalError(ErrorProxyFactory::create("second"));
    EXPECT_THAT(allOnStage<BaseAppMessageBox>(), SizeIs(1));
    EXPECT_THAT(loggedNotes("Fatal error triggered"), SizeIs(1));
}

} // namespace

} // namespace mq::app
