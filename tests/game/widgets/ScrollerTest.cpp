/*
 * Drives a scroller with a simulated finger and wheel and checks where its content stands after a
 * number of frames. The fixture puts a quad on the stage, hands it to an active scroller and
 * registers itself as the receiver, so that reported moves raise a counter. A test presses, slides
 * and releases, runs frames and then asks whether more moves come. The last test uses no fixture
 * and checks how items are laid out in rows.
 */
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/utils/ItemArrangeUtil.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/UncaughtErrors.h"

namespace mq::game {

namespace {

/// A content of 3000 by 3000 behind a view of 1000 by 1000.
class ScrollerTest : public WidgetFixture, public ITBScrollerReceiver {
protected:
    ScrollerTest() { start(TBScrollOrientation::VERTICAL); }

    void start(TBScrollOrientation orientation)
    {
        scroller = create<TBScrollerGpu>(content, Rectangle{0, 0, 1000, 1000}, root, nullptr, orientation);
        scroller->addReceiver(this);
        scroller->activate();
    }

    /// Moves the held finger by that much in each of some frames.
    void slide(Point step, int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // A frame runs after each step, so the step is also the finger's speed per frame. A
            // zero step holds the finger still and takes the speed away before a release.
            finger = finger + step;
            test::moveMouse(finger);
            runFrames(1);
        }
    }
    void press() { test::pressMouse(finger = {500, 500}); }
    void release() { test::releaseMouse(finger); }
    bool isAtRest()
    {
        moves = 0;
        runFrames(2);
        return moves == 0;
    }
    void onScrollerMove() override { ++moves; }

    Ref<gpu::Quad> content = root->addChild(create<gpu::Quad>(3000, 3000));
    Ref<TBScrollerGpu> scroller;
    Point finger;
    int moves = 0;
};

TEST_F(ScrollerTest, FollowsTheFingerAndCoastsOnlyAfterAQuickOne)
{
    press();
    slide({5, -3}, 10);
    release();
    runFrames(5);
    // 3 a frame is too slow to coast, so the content stays at 10 times -3. The 5 sideways are
    // dropped by a vertical scroller.
    EXPECT_EQ(content->position(), (Point{0, -30}));
    EXPECT_TRUE(isAtRest());

    press();
    slide({0, -20}, 5);
    release();
    runFrames(70);
    // 20 a frame, falling to nothing over the 59 frames of a second.
    EXPECT_NEAR(content->y(), -130 - 598.2, 1);
    EXPECT_TRUE(isAtRest());
}

TEST_F(ScrollerTest, IsHeldBeyondAnEndAndEasesBackInTwentyFrames)
{
    press();
    slide({0, 40}, 5);
    // The finger went 200, but the content is held at 50 beyond the top until the release.
    EXPECT_EQ(content->y(), 50);
    release();
    runFrames(10);
    EXPECT_NEAR(content->y(), 25, 1e-9);
    runFrames(11);
    EXPECT_EQ(content->y(), 0);
    EXPECT_TRUE(isAtRest());
}

TEST_F(ScrollerTest, AFlingBouncesOffTheEnd)
{
    content->setY(-1700);
    press();
    slide({0, -200});
    release();
    runFrames(8);
    // The lower end is 1000 - 3000 = -2000. From -1900 the content coasts past it and is then
    // brought back.
    EXPECT_LT(content->y(), -2100);
    runFrames(30);
    EXPECT_EQ(content->y(), -2000);
    EXPECT_TRUE(isAtRest());
}

TEST_F(ScrollerTest, AnInwardFlingThatRunsOutBeyondTheEndEasesBack)
{
    scroller->holdArea = 400;
    press();
    slide({0, 400});
    // This step turns the speed inward while the content still stands 395 beyond the top. It
    // coasts at first, and the return in 20 frames starts only when that runs out, so after 55
    // frames it is still above 200.
    slide({0, -5});
    release();
    runFrames(55);
    EXPECT_GT(content->y(), 200);
    runFrames(30);
    EXPECT_EQ(content->y(), 0);
    EXPECT_TRUE(isAtRest());
}

TEST_F(ScrollerTest, AShortListBelowALoweredTopSnapsBackInsteadOfEasing)
{
    const auto list = root->addChild(create<gpu::Quad>(1000, 300));
    list->setY(100);
    const auto lowered = create<TBScrollerGpu>(list, Rectangle{0, 100, 1000, 1000}, root);
    lowered->activate();
    press();
    slide({0, -40});
    slide({0, 0});
    EXPECT_EQ(list->y(), 60);
    release();
    runFrames(1);
    // Eased by one frame it would stand near 60; it lies within 100 of 0, so it is put onto the edge.
    EXPECT_EQ(list->y(), 100);
}

TEST_F(ScrollerTest, BothAxesComeToRestInRange)
{
    start(TBScrollOrientation::BOTH);
    press();
    slide({100, -100});
    slide({0, 0});
    EXPECT_EQ(content->position(), (Point{50, -100}));
    release();
    runFrames(25);
    EXPECT_EQ(content->position(), (Point{0, -100}));
}

TEST_F(ScrollerTest, AStoppedOrInactiveScrollerIgnoresTheFinger)
{
    press();
    slide({0, 30});
    // The stopped drag leaves the content 30 beyond the top without easing back. The activation at
    // the end puts it into range at once, before a frame runs.
    scroller->forceStopDrag();
    slide({0, -200});
    release();
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(content->y(), 30);

    press();
    scroller->deactivate();
    slide({0, -200});
    release();
    test::turnWheel(-3);
    EXPECT_TRUE(isAtRest());
    scroller->activate();
    EXPECT_EQ(content->y(), 0);
}

TEST_F(ScrollerTest, TheWheelMovesOnlyAContentThatOverflows)
{
    test::turnWheel(-3);
    runFrames(40);
    EXPECT_LT(content->y(), -90);
    EXPECT_TRUE(isAtRest());

    content->setHeight(500);
    scroller->refresh();
    test::turnWheel(-3);
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(content->y(), 0);
}

TEST_F(ScrollerTest, AnActivationForAShowingEndsWithIt)
{
    scroller->deactivate();
    ShowingScope showing;
    scroller->activate(showing);
    test::turnWheel(-3);
    runFrames(40);
    const double scrolled = content->y();
    EXPECT_LT(scrolled, -90);

    showing.close();
    test::turnWheel(-3);
    press();
    slide({0, -200});
    release();
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(content->y(), scrolled);
}

TEST_F(ScrollerTest, ADragWithoutABoundIsAnError)
{
    scroller->bound = {};
    press();
    EXPECT_THAT(test::takeUncaughtErrors(), testing::ElementsAre(testing::HasSubstr("Прокрутка работать не будет")));
}

TEST(ItemArrangeTest, FillsRowsAndAlignsThemWithTheTrailingInterval)
{
    const auto arrange = [](std::vector<double> widths, int align) {
        std::vector<Ref<gpu::Quad>> items;
        for (const double width : widths)
            items.push_back(create<gpu::Quad>(width, 10));
        const auto container = create<gpu::Sprite>();
        // The results show 5 and 7 as the first place, 50 as the step between rows and 10 as the
        // interval after an item. A lone item of 100 takes 110 with its interval, so centring puts
        // it at 5 + (210 - 110) / 2 = 55 and aligning right at 5 + 100 = 105.
        ItemArrangeUtil::apply(210, container, items, {5, 7, 50, 10, align});
        std::vector<Point> places;
        for (const auto& child : container->children())
            places.push_back(child->position());
        return places;
    };
    using Places = std::vector<Point>;
    EXPECT_EQ(arrange({100, 100, 100}, ItemArrangeUtilParams::ALIGN_CENTER), (Places{{5, 7}, {115, 7}, {55, 57}}));
    EXPECT_EQ(arrange({100}, ItemArrangeUtilParams::ALIGN_RIGHT), (Places{{105, 7}}));
    // The 300 does not fit even an empty row, so it goes to the second one at 57 and leaves the
    // first empty.
    EXPECT_EQ(arrange({300, 100}, ItemArrangeUtilParams::ALIGN_LEFT), (Places{{5, 57}, {5, 107}}));
}

} // namespace

} // namespace mq::game
