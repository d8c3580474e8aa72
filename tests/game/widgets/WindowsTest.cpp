/*
 * Opens, closes and reopens interface windows on a running stage and checks their places,
 * overlays, taps, the back key and the order of signals. Requests go through the static
 * WindowsManager to a bridge that works on a layer of the stage, and the effects then need frames
 * to finish. Test windows note their signals in a diary, so one string shows both which came and
 * in what order. Later tests build message boxes and registered dialogs on top of this. The last
 * two turn to an alert on the vector stage and to a separate manager for layer windows.
 */
#include "game/GUI/DesignHelper.h"
#include "game/GUI/windows/GpuWindowsBridge.h"
#include "game/GUI/windows/NativeAlertWindow.h"
#include "game/GUI/windows/WindowManager.h"
#include "game/GUI/windows/WindowQueue.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/lib/ControlLibrary.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/SwapController.h"
#include "platform/gpu/Stage.h"
#include "platform/vector/Stage.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/Logged.h"
#include "tests/support/Thrown.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// 900 by 500, and keeps a diary of its signals.
class PlainWindow : public GpuWindow {
public:
    using GpuWindow::_isCreated;
    using GpuWindow::creationComplete;

    std::string diary;

protected:
    void init() override
    {
        GpuWindow::init();
        _baseWidth = 900;
        _baseHeight = 500;
        onOpen.addHandler({this, [this] { diary += "open "; }});
        onOpened.addHandler({this, [this] { diary += "opened "; }});
        onClose.addHandler({this, [this] { diary += "close "; }});
        onClosed.addHandler({this, [this] { diary += "closed "; }});
    }
};

class WindowsTest : public WidgetFixture {
protected:
    // The layer is built after the base has set the root and before this body runs, so the bridge
    // can be given it here. The size is set before a window opens, because windows are centred in
    // it. The back stack is reached later through instance(), so the result of its creation is
    // dropped.
    WindowsTest()
    {
        WindowsManager::initialize(create<GpuWindowsBridge>(layer));
        WindowsManager::resizeOverlay(0, 0, 1150, 2048);
        create<BackStackManager>();
    }

    static Ref<PlainWindow> open() { return WindowsManager::openWindow(create<PlainWindow>()); }
    static void waitForEffects() { runFrames(25); }
    static bool isBackKeyBlocked() { return BackStackManager::instance()->isBlocked(); }
    /// Overlays and windows, from the bottom up.
    const auto& shown() const { return layer->getChildAt(0).as<gpu::Sprite>()->children(); }
    // Null when the topmost window is no message box. At least one window must be open.
    static Ref<MessageBoxWindow> topBox() { return WindowsManager::getOpenedWindows().back().as<MessageBoxWindow>(); }
    static void press(const Ref<MessageBoxWindow>& box, int button)
    {
        // The box is still flying in before this wait, so the button's centre would be out of date
        // by the time it stands still.
        waitForEffects();
        test::tap(centerOf(box->buttons().at(button)));
    }

    Ref<gpu::Sprite> layer = root->addChild(create<gpu::Sprite>());
};

TEST_F(WindowsTest, AWindowFliesInOverAnOverlayAndLeavesNothingBehind)
{
    // Held weakly, so that the check at the end can show that nothing else keeps the closed window
    // alive.
    const Weak<PlainWindow> window = open();
    EXPECT_EQ(window->position(), (Point{440, 0}));
    EXPECT_TRUE(isBackKeyBlocked());
    waitForEffects();
    // Centred in the size set by the fixture: (1150 - 900) / 2 = 125 and (2048 - 500) / 2 = 774.
    EXPECT_EQ(window->position(), (Point{125, 774}));
    EXPECT_EQ(window->diary, "open opened ");
    EXPECT_FALSE(isBackKeyBlocked());
    EXPECT_EQ(shown()[0]->alpha(), 0.4);
    EXPECT_EQ(root->hitTest({1140, 2040}), shown()[0].get());

    WindowsManager::resizeOverlay(0, 0, 1024, 512);
    // The height counts as 2048 units whatever its pixels, so 1024 by 512 is 4096 units wide:
    // (4096 - 900) / 2 = 1598, with 774 unchanged. The overlay takes the given size itself.
    EXPECT_EQ(window->position(), (Point{1598, 774}));
    EXPECT_EQ(shown()[0]->getBounds(nullptr), (Rectangle{0, 0, 1024, 512}));

    window->close();
    // The window leaves the list at once; the frames that follow are for its closing effect.
    EXPECT_THAT(WindowsManager::getOpenedWindows(), IsEmpty());
    runFrames(40);
    EXPECT_FALSE(window);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(isBackKeyBlocked());
}

TEST_F(WindowsTest, TheBackKeyClosesOnlyAWindowThatAllowsItAndSwipesWaitForTheLast)
{
    const auto lower = open();
    const auto upper = open();
    waitForEffects();
    test::pressKey(runtime::Key::Back);
    EXPECT_EQ(upper->diary, "open opened ");

    upper->canCloseByBackButton = true;
    test::pressKey(runtime::Key::Back);
    waitForEffects();
    EXPECT_EQ(upper->diary, "open opened close closed ");
    EXPECT_EQ(std::pair(upper->scale(), upper->alpha()), std::pair(1.0, 1.0));
    EXPECT_TRUE(SwapController::globalBlock);

    WindowsManager::closeAllWindows(true);
    EXPECT_EQ(lower->diary, "open opened close closed ");
    EXPECT_FALSE(SwapController::globalBlock);
    EXPECT_FALSE(BackStackManager::instance()->currentObject());
}

TEST_F(WindowsTest, ASecondRequestWaitsUntilTheWindowHasClosed)
{
    const auto older = open();
    const auto newer = open();
    // This window is open already, so the request is kept. Closing the newer one does not serve
    // it; the older window's own closing does, a frame later.
    WindowsManager::openWindow(older);
    newer->close();
    waitForEffects();
    EXPECT_EQ(older->diary, "open opened ");

    WindowsManager::closeWindow(older, true);
    EXPECT_THAT(WindowsManager::getOpenedWindows(), IsEmpty());
    runFrames(1);
    EXPECT_EQ(older->diary, "open opened close closed open ");
    EXPECT_EQ(BackStackManager::instance()->currentObject(), older);
}

TEST_F(WindowsTest, RequestsThatMeetARunningEffectLeaveOneWindowInPlace)
{
    const auto window = open();
    runFrames(3);
    // The opening effect is still running, so this close waits for it: the diary has "opened"
    // before "close". The second close adds nothing, and the request to open waits in its turn for
    // "closed".
    window->close();
    runFrames(3);
    window->close();
    WindowsManager::openWindow(window);
    runFrames(40);
    EXPECT_EQ(window->diary, "open opened close closed open opened ");
    EXPECT_EQ(window->position(), (Point{125, 774}));
    EXPECT_EQ(std::pair(window->scale(), window->alpha()), std::pair(1.0, 1.0));
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_FALSE(isBackKeyBlocked());
}

TEST_F(WindowsTest, OpeningWaitsForAWindowThatIsStillBuilding)
{
    const auto window = create<PlainWindow>();
    // Stands for a window whose contents are not ready yet. No signal comes and the back key stays
    // blocked until creationComplete lets the opening go on.
    window->_isCreated = false;
    WindowsManager::openWindow(window);
    waitForEffects();
    EXPECT_EQ(window->diary, "");
    EXPECT_TRUE(isBackKeyBlocked());
    window->creationComplete();
    waitForEffects();
    EXPECT_EQ(window->diary, "open opened ");
}

TEST_F(WindowsTest, AWindowMovedOutOfTheLayerLosesItsOverlayAndCanStillClose)
{
    const auto window = open();
    waitForEffects();
    // Adding the window elsewhere takes it out of the layer, and its overlay goes too. From then
    // on a resize leaves it alone: x stays 125, where a window in the layer would go to 1598.
    root->stage()->addChild(window);
    waitForEffects();
    EXPECT_THAT(shown(), IsEmpty());
    WindowsManager::resizeOverlay(0, 0, 1024, 512);
    EXPECT_EQ(window->x(), 125);

    window->close();
    waitForEffects();
    EXPECT_FALSE(window->stage());
    EXPECT_FALSE(isBackKeyBlocked());
    EXPECT_EQ(test::thrownBy([&] { create<GpuWindowsBridge>(layer)->removeWindow(window); }), "Window is not added");
}

TEST(WindowQueueTest, HigherPrioritiesComeFirstAndNearOnesKeepTheirOrder)
{
    WindowQueue queue({});
    for (const double priority : {0.0, 2.0, 0.5, 2.5, 1.5}) {
        const auto window = create<GpuWindow>();
        window->setPriority(priority);
        queue.enqueue(window);
    }
    std::vector<double> order;
    while (const auto window = queue.dequeue())
        order.push_back(window->priority());
    // 2 and 2.5, like 0 and 0.5, are only half apart and come out as they went in, although the
    // second is higher. 1.5 went in last and still passes 0 and 0.5, but neither of the other two.
    EXPECT_THAT(order, ElementsAre(2, 2.5, 1.5, 0, 0.5));
}

TEST_F(WindowsTest, AConfirmationClosesAndThenAnswers)
{
    preloadAssets();
    std::vector<bool> answers;
    const Handler<bool> record{this, [&](bool answer) {
                                   // Checked at the moment of the answer: the box has to be out of
                                   // the list by then.
                                   EXPECT_THAT(WindowsManager::getOpenedWindows(), IsEmpty());
                                   answers.push_back(answer);
                               }};
    const auto box = WindowsHelper::showConfirm("Leave the clan?", "You will lose its chat, and its cards.", record);
    const auto no = box->buttons()[0].as<TextFieldButton>();
    const auto yes = box->buttons()[1].as<TextFieldButton>();
    EXPECT_EQ(no->text() + yes->text(), "NoYes");
    // This fits two buttons of 266 with 50 between them, centred in 900: (900 - 582) / 2 = 159,
    // and 159 + 266 + 50 = 475. A lone button stands at (900 - 266) / 2 = 317, as in the alert of
    // the next test.
    EXPECT_EQ(std::pair(no->x(), yes->x()), std::pair(159.0, 475.0));
    EXPECT_EQ(box->baseHeight(), yes->y() + 125 + 100);
    waitForEffects();
    photograph("confirm-box");
    // Between the background's rim and the title the strip lies, not the background's pale inside.
    constexpr std::uint32_t PAPER = 0xE2E5F6;
    for (const double y : {20.0, 36.0}) {
        const Point above = box->localToGlobal({450, y});
        EXPECT_THAT(test::colorAt(trunc32(above.x), trunc32(above.y)), Not(test::IsColor(PAPER, 16))) << y;
    }

    press(box, 0);
    EXPECT_FALSE(yes->stage());
    press(WindowsHelper::showConfirm("", "", record), 1);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(WindowsTest, ALongAlertWrapsAndGrows)
{
    preloadAssets();
    const auto brief = WindowsHelper::showAlert("Note", "Short.");
    // The text has no space in it, so it can wrap only inside the word.
    const auto wordy = WindowsHelper::showAlert("Note", std::string(150, 'm'));
    EXPECT_GT(wordy->baseHeight(), brief->baseHeight() + 150);
    EXPECT_EQ(wordy->buttons()[0]->x(), 317);
}

// Keeps the second handler it is loaded with, so that a test can call it in place of the player's
// choice.
struct AttachDialog : PlainWindow, IAttachDeviceWindow {
    void load(const Handler<>&, const Handler<>& newDevice) override { onNewDevice = newDevice; }
    Handler<> onNewDevice;
};

// The interface supplies the KIND under which the dialog is registered, and PlainWindow the diary.
template <class Interface> struct SimpleDialog : PlainWindow, Interface {
    void load() override { diary += "load "; }
};

struct NameDialog : PlainWindow, IChangeNameWindow {
    void load(const Handler<>&) override { diary += "load "; }
};

// Replaces whatever factory the kind had before. The factory makes a new dialog at each call, so a
// reused one is the work of WindowsHelper.
template <class Dialog> void registerDialog()
{
    windowFactories()[Dialog::KIND] = []() -> Ref<GpuWindow> { return create<Dialog>(); };
}

TEST_F(WindowsTest, ResidentDialogsAreReusedAndOthersMadeAnew)
{
    registerDialog<NameDialog>();
    const auto resident = WindowsHelper::showChangeNameWindow();
    EXPECT_EQ(WindowsHelper::showChangeNameWindow(), resident);
    // The dialog is loaded before it opens. The second call loads it again but adds no second
    // "open", as it is still open.
    EXPECT_EQ(resident.as<PlainWindow>()->diary, "load open load ");

    registerDialog<SimpleDialog<ICardRecievedWindow>>();
    EXPECT_NE(WindowsHelper::showCardRecivedWindow(), WindowsHelper::showCardRecivedWindow());

    windowFactories().erase(WindowKind::Tutorial);
    EXPECT_FALSE(WindowsHelper::showTutorialWindow({}));
    EXPECT_EQ(test::loggedNotes("No dialog is registered").size(), 1u);
}

TEST_F(WindowsTest, TheKeyIsAskedForOnlyAfterTheWarningIsAccepted)
{
    preloadAssets();
    registerDialog<AttachDialog>();
    registerDialog<SimpleDialog<IAttachSendKeyWindow>>();
    WindowsHelper::showAttachDeviceWindowChain();
    const auto choice = WindowsManager::getOpenedWindows().back().as<AttachDialog>();

    choice->onNewDevice();
    // Button 0 refuses: the warning goes, the choice stays open, and its handler can be called
    // again.
    press(topBox(), 0);
    EXPECT_THAT(WindowsManager::getOpenedWindows(), ElementsAre(choice));
    choice->onNewDevice();
    press(topBox(), 1);
    EXPECT_TRUE(WindowsManager::getOpenedWindows().back().is<IAttachSendKeyWindow>());
}

TEST_F(WindowsTest, WithoutANameChangeLeftAnAlertTakesTheDialogsPlace)
{
    preloadAssets();
    registerDialog<NameDialog>();
    WindowsHelper::tryShowChangeNameWindow();
    // No message box on top means that the name dialog itself was shown.
    EXPECT_FALSE(topBox());

    ControlLibrary::instance()->maxNameChangedTimes = 0;
    WindowsHelper::tryShowChangeNameWindow({this, [this] { ++sends; }});
    press(topBox(), 0);
    EXPECT_EQ(sends, 1);
}

TEST_F(WindowsTest, TheStandardPiecesMakeADialogThatItsButtonCloses)
{
    preloadAssets();
    const auto window = open();
    DesignHelper::addBG(window)->setHeight(500);
    const auto strip = DesignHelper::addTitleBG(window);
    strip->setY(DesignHelper::titleTopPadding);
    DesignHelper::addTitle(window, "Settings", strip);
    const auto closeButton = DesignHelper::addCloseButton(window);
    LayoutUtil::moveToSameRight(closeButton, strip);
    EXPECT_EQ(strip->scale9Grid(), (Rectangle{28, 28, 10, 10}));
    waitForEffects();
    // Moved only after the effects, which end by placing the window themselves. The tap below
    // still hits, since centerOf asks for the button's place on the stage anew.
    window->setX(50);
    photograph("dialog-pieces");

    test::tap(centerOf(closeButton));
    EXPECT_EQ(window->diary, "open opened close ");
}

TEST_F(WindowsTest, AClosingWindowTakesNoMoreTapsUntilItOpensAgain)
{
    preloadAssets();
    const auto window = open();
    DesignHelper::addBG(window)->setHeight(500);
    // Like a purchase: it acts, then closes the window.
    int orders = 0;
    const auto orderButton = DesignHelper::addCloseButton(window);
    orderButton->setOnClick({window, [&orders, &window] {
                                 ++orders;
                                 window->close();
                             }});
    waitForEffects();

    test::tap(centerOf(orderButton));
    runFrames(2);
    // Two frames on, the closing effect is still running, so this tap must not count as a second
    // order.
    test::tap(centerOf(orderButton));
    waitForEffects();
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(window->diary, "open opened close closed ");

    WindowsManager::openWindow(window);
    waitForEffects();
    test::tap(centerOf(orderButton));
    EXPECT_EQ(orders, 2);
}

TEST_F(WindowsTest, TheDeveloperAlertStaysCentredUntilItsButtonIsPressed)
{
    test::resizeStage(600, 900);
    const auto alert = create<NativeAlertWindow>("Sent");
    vec::Stage::instance().addChild(alert);
    const double narrow = alert->width();
    alert->setText("The report has been sent");
    EXPECT_EQ(alert->scaleX(), 2);
    EXPECT_GT(alert->width(), 2 * narrow);
    // The longer text widens the alert, which is centred again in the stage's 600.
    EXPECT_DOUBLE_EQ(alert->x() + alert->width() / 2, 300);

    test::tap(alert->button->display()->getBounds(nullptr).center());
    EXPECT_FALSE(alert->parent());
}

TEST_F(WindowsTest, ALayerWindowHangsFromTheTopAtTheInterfaceScale)
{
    struct Banner : ILayerWindow {
        double scaleX() const override { return quad->scaleX(); }
        double scaleY() const override { return quad->scaleY(); }
        void setScaleX(double scale) override { quad->setScaleX(scale); }
        void setScaleY(double scale) override { quad->setScaleY(scale); }
        Ref<gpu::DisplayObject> displayObgect() override { return quad; }
        Ref<gpu::Quad> quad = create<gpu::Quad>(400, 100);
    };
    const auto banner = create<Banner>();
    const auto manager = create<WindowManager>();
    manager->initialize(layer);
    manager->onResize(600, 1024);
    manager->openWindow(banner);
    // 1024 is half of the design height of 2048, so 400 by 100 shows as 200 by 50, and (600 - 200)
    // / 2 = 200 centres it.
    EXPECT_EQ(banner->quad->bounds(), (Rectangle{200, 55, 200, 50}));
    manager->closeAllWindows();
    EXPECT_FALSE(banner->quad->parent());
    EXPECT_EQ(WindowManager::openWindowsCount, 0);
}

} // namespace

} // namespace mq::game
