/*
 * Tests what is laid over a screen: shields with holes, tutorial cursors and veils, hints and
 * messages, the lost-connection sign and the blocking cover. The fixture stacks a full-size target
 * below the layer that the overlays fill, and a tap that raises the target's touch count has
 * passed through them. Overlays learn the screen size through onResize, which the tests call
 * before they show anything. Timed effects are moved on with runFrames, so the expected values
 * follow from the number of frames run.
 */
#include "game/gfx/GFXAssets.h"
#include "game/utils/Arrow.h"
#include "game/view/BackStackManager.h"
#include "game/view/LostConnectionIcon.h"
#include "game/view/overlays/BlockArea.h"
#include "game/view/overlays/HitAreaWithHoles.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "game/view/overlays/TutorialBlockManager.h"
#include "game/view/overlays/UsualHintItem.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"
#include "platform/vector/Graphics.h"
#include "platform/vector/Sprite.h"
#include "tests/game/widgets/WidgetFixture.h"

#include <numbers>

namespace mq::game {

namespace {

using testing::ElementsAre;
using testing::Field;

/// A target under the overlays that counts the touches that begin on it.
class OverlaysTest : public WidgetFixture {
protected:
    OverlaysTest()
    {
        target->addEventListener(gpu::TOUCH, {this, [this](gpu::TouchEvent& event) {
                                                  // getTouch yields null for the other phases, so a
                                                  // whole tap adds one at most.
                                                  touches += event.getTouch(target, gpu::TouchPhase::Began) != nullptr;
                                              }});
    }

    /// Whether a tap there reached the target.
    bool tapReachesTarget(Point position)
    {
        const int before = touches;
        test::tap(position);
        return touches > before;
    }

    /// The pop-ups of a screen of the design's size, with a square to hang hints from at that place.
    Ref<PopUpMessageManager> popUpsWithAnchor(Point position, double size)
    {
        preloadAssets();
        const auto popUps = create<PopUpMessageManager>(layer);
        // At the design's own size one design unit is one stage unit, so the hint positions can be
        // checked without scaling.
        popUps->onResize(1150, 2048);
        anchor = root->addChild(create<gpu::Quad>(size, size));
        anchor->setPosition(position);
        return popUps;
    }

    // The declaration order is the stacking order: the target joins the root first and lies below
    // the layer.
    Ref<gpu::Quad> target = root->addChild(create<gpu::Quad>(1150, 2048, 0x223344));
    Ref<gpu::Sprite> layer = root->addChild(create<gpu::Sprite>());
    Ref<gpu::Quad> anchor;
    int touches = 0;
};

TEST(HitAreaWithHolesTest, AHoleHoldsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    const auto shield = create<HitAreaWithHoles>(100, 100);
    shield->addHole({10, 10, 20, 20});
    // A null hit lets the touch fall to whatever lies beneath. The hole runs from 10 up to, but
    // not including, 10 + 20 = 30, so 29.9 is in it and 30 is back on the shield.
    for (const Point inHole : {Point{10, 10}, Point{29.9, 29.9}})
        EXPECT_EQ(shield->hitTest(inHole), nullptr) << inHole.x << ", " << inHole.y;
    for (const Point onShield : {Point{30, 15}, Point{15, 30}, Point{0, 0}, Point{99.9, 99.9}})
        EXPECT_EQ(shield->hitTest(onShield), shield.get()) << onShield.x << ", " << onShield.y;
    // The shield's own right edge is excluded in the same way.
    EXPECT_EQ(shield->hitTest({100, 50}), nullptr);

    shield->clearHoles();
    EXPECT_EQ(shield->hitTest({10, 10}), shield.get());
}

TEST(ArrowTest, TheHeadOpensBackwardsAtTheGivenAngle)
{
    const auto sprite = create<vec::Sprite>();
    // With zero thickness the bounds are those of the points themselves, not widened by the
    // stroke.
    sprite->graphics().lineStyle(0);
    // Each stroke of the head runs 40 units back from the tip at 45 degrees: 40 * cos(45°) = 28.3,
    // hence x = 100 - 28.3 = 71.7 and y = ±28.3.
    Arrow::drawArrow(sprite->graphics(), {0, 0}, {100, 0}, 40, std::numbers::pi / 4);
    // The two strokes of the head end at (71.7, 28.3) and (71.7, -28.3).
    const Rectangle bounds = sprite->graphics().bounds();
    EXPECT_NEAR(bounds.x, 0, 1e-6);
    EXPECT_NEAR(bounds.right(), 100, 1e-6);
    EXPECT_NEAR(bounds.y, -28.284, 1e-3);
    EXPECT_NEAR(bounds.bottom(), 28.284, 1e-3);
}

TEST_F(OverlaysTest, HolesAreCutAtStagePointsWithDesignSizes)
{
    test::resizeStage(575, 1024);
    const auto overlay = create<TutorialBlockManager>(layer);
    overlay->onResize(575, 1024);
    // Half a pixel a design unit: 200 by 100 units cover 100 by 50 pixels.
    overlay->addBlock({100, 100}, 200, 100);
    overlay->showWithBlock();

    // The hole covers x 100 to 200 and y 100 to 150 in pixels. The points lie one pixel inside its
    // far corner, then one pixel past its right and its lower edge.
    EXPECT_TRUE(tapReachesTarget({199, 149}));
    EXPECT_FALSE(tapReachesTarget({201, 120}));
    EXPECT_FALSE(tapReachesTarget({150, 151}));

    overlay->hide();
    EXPECT_TRUE(tapReachesTarget({201, 120}));
}

TEST_F(OverlaysTest, TheDragCursorStrokesUpwardAgainAndAgainAndLetsEveryTouchThrough)
{
    const auto overlay = create<TutorialBlockManager>(layer);
    overlay->onResize(1150, 2048);
    const auto pointer = create<gpu::Quad>(60, 60);
    overlay->showSimpleCursor(pointer, {500, 500});
    overlay->showWithBlock();
    // The shield has to hold before the drag cursor comes, or the tap that gets through afterwards
    // would prove nothing.
    EXPECT_FALSE(tapReachesTarget({100, 100}));

    const auto hand = create<gpu::Quad>(60, 60);
    // The new cursor takes the place of the old one and also lifts the shield, so the player can
    // really drag the card.
    overlay->showFirstCardCursor(hand, {300, 1500}, 1);
    EXPECT_FALSE(pointer->parent());
    EXPECT_TRUE(tapReachesTarget({100, 100}));

    std::vector<double> heights;
    // 70 frames of 17 ms make 1190 ms, long enough to hold one full stroke and the start of the
    // next.
    for (int frame = 0; frame < 70; ++frame) {
        runFrames(1);
        heights.push_back(hand->y());
    }
    const auto highest = std::ranges::min_element(heights);
    // y grows downward, so the smallest value is the highest point: the stroke climbs 600 units
    // from 1500.
    EXPECT_NEAR(*highest, 900, 10);
    // Searching from the highest point onward leaves out the first stroke's own low start, which
    // would otherwise satisfy the check.
    EXPECT_GT(*std::max_element(highest, heights.end()), 1400) << "the next stroke starts from the bottom again";
    EXPECT_TRUE(layer->visible());

    overlay->hideCursor();
    EXPECT_FALSE(hand->parent());
}

TEST_F(OverlaysTest, AGreetingHidesTheWholeOverlayWhenItsTimeIsUp)
{
    const auto overlay = create<TutorialBlockManager>(layer);
    overlay->onResize(1150, 2048);
    const auto picture = create<gpu::Quad>(400, 300);
    int done = 0;
    overlay->showStartImg(picture, {100, 50}, 2, {this, [&] { ++done; }});
    // The x is the given 100, and 2048 - 300 = 1748 puts the picture's lower edge on the bottom of
    // the screen.
    EXPECT_EQ(picture->bounds(), (Rectangle{100, 1748, 400, 300}));
    EXPECT_FALSE(tapReachesTarget({800, 100})) << "the shield takes every touch while the greeting shows";

    const auto pointer = create<gpu::Quad>(60, 60);
    overlay->showSimpleCursor(pointer, {500, 500});
    // The greeting lasts 2 seconds: 115 frames are 1955 ms, and five more make 2040 ms.
    runFrames(115);
    EXPECT_EQ(done, 0);
    runFrames(5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(picture->parent());
    EXPECT_FALSE(layer->visible()) << "the cursor goes with it";

    // Hiding isn't final: the next cursor brings the layer back.
    overlay->showFirstCardCursor(create<gpu::Quad>(60, 60), {300, 1500}, 1);
    EXPECT_TRUE(layer->visible());
}

TEST_F(OverlaysTest, HoleVeilAndHandFollowTheirTargetWhenTheScreenIsLaidOutAnewOrResized)
{
    // Created before the overlay because the overlay's block is also seen there: the last check
    // asks this instance whether it is free again after hide.
    create<BackStackManager>();
    const auto overlay = create<TutorialBlockManager>(layer);
    overlay->onResize(1150, 2048);
    const auto screen = create<gpu::Sprite>();
    // Index 1 is between the target and the layer, so the button lies under the overlay and is
    // reached only through the hole.
    root->addChildAt(screen, 1);
    const auto button = screen->addChild(create<gpu::Quad>(200, 100, 0xFFFFFF));
    int presses = 0;
    button->addEventListener(gpu::TOUCH, {this, [&](gpu::TouchEvent& event) {
                                              presses += event.getTouch(button, gpu::TouchPhase::Began) != nullptr;
                                          }});
    const auto reachesButton = [&](Point position) {
        const int before = presses;
        test::tap(position);
        return presses > before;
    };
    button->setPosition(100, 100);
    // An anchor is a point in the button's own coordinates, not a fixed stage point, which lets
    // the piece follow the button. The hole is given by its corner, while the veil's clear spot
    // below is given by its centre, {100, 50} of a 200 by 100 button.
    overlay->addBlock(TutorialAnchor(button, {}), 200, 100);
    overlay->showDark(TutorialAnchor(button, {100, 50}), 200, 100);
    const auto hand = create<gpu::Quad>(60, 60);
    overlay->showSimpleCursor(hand, TutorialAnchor(button, {200, -100}));
    overlay->showWithBlock();
    ASSERT_TRUE(reachesButton({150, 150}));

    // The screen lays itself out anew: the pieces follow within a frame.
    button->setPosition(600, 1200);
    runFrames(1);
    EXPECT_TRUE(reachesButton({700, 1250}));
    EXPECT_FALSE(reachesButton({150, 150}));
    // The hole has moved rather than been copied: the shield is closed again where it used to be.
    EXPECT_FALSE(tapReachesTarget({150, 150}));

    // Half the height: half a pixel a design unit. The screen follows the window a frame later, as the bottom menu
    // does.
    test::resizeStage(575, 1024);
    overlay->onResize(575, 1024);
    screen->setScale(0.5);
    runFrames(1);
    // At half scale the button's place (600, 1200) becomes (300, 600) and its size 100 by 50, so
    // the hole ends at x 400 and y 650.
    EXPECT_TRUE(reachesButton({350, 625}));
    EXPECT_TRUE(reachesButton({399, 649}));
    EXPECT_FALSE(reachesButton({401, 625})) << "the hole is 200 design units wide, 100 pixels";
    // Openings are reported in stage pixels, unlike the hand's position, which is in design units.
    EXPECT_THAT(overlay->openings(),
                ElementsAre(Field(&TutorialBlockManager::Opening::place, Rectangle{300, 600, 100, 50})));
    // At (400, 550) on the stage, 800 by 1100 design units, nudging up and to the right.
    EXPECT_GE(hand->x(), 800 - 1);
    // The nudge reaches 30 units to the right and 30 up from the anchor; the extra 1 is tolerance.
    EXPECT_LE(hand->x(), 830 + 1);
    EXPECT_GE(hand->y(), 1070 - 1);
    EXPECT_LE(hand->y(), 1100 + 1);
    EXPECT_THAT(test::colorAt(350, 625), test::IsColor(0xFFFFFF)) << "the clear spot is on the button";
    // The button's first place was centred on (200, 150), which is (100, 75) at half scale.
    EXPECT_THAT(test::colorAt(100, 75), test::IsColor(0x0E141B, 3)) << "where the button stood is veiled";

    overlay->hide();
    EXPECT_TRUE(overlay->openings().empty());
    EXPECT_FALSE(BackStackManager::instance()->isBlocked());
}

TEST_F(OverlaysTest, AMessageWithoutVeilLetsTouchesThroughAndLeavesTheHintOpen)
{
    const auto popUps = popUpsWithAnchor({900, 200}, 100);

    popUps->showUsualHint("Tip", "Short", anchor);
    const auto hint = layer->getChildAt(0).as<UsualHintItem>();
    ASSERT_TRUE(hint);
    // The hint hangs from the middle of the anchor's lower edge: 900 + 100 / 2 = 950 and 200 + 100
    // = 300.
    EXPECT_EQ(hint->position(), (Point{950, 300}));
    EXPECT_EQ(hint->getChildAt(0)->width(), UsualHintItem::MIN_WIDTH + 15);

    const auto other = root->addChild(create<gpu::Quad>(40, 40));
    other->setPosition(100, 1000);
    popUps->showUsualHint("Another tip", "This one is a good deal longer than the first", other);
    // One hint item serves both calls: it is moved to (100 + 20, 1000 + 40) and refitted to the
    // longer text, not joined by a second.
    EXPECT_THAT(layer->children(), ElementsAre(hint));
    EXPECT_EQ(hint->position(), (Point{120, 1040}));
    EXPECT_GT(hint->getChildAt(0)->width(), UsualHintItem::MIN_WIDTH + 15);

    popUps->showMessage("Deck copied");
    EXPECT_TRUE(tapReachesTarget({500, 1024})) << "the text lets the touch through";
    EXPECT_FALSE(hint->parent()) << "and the touch closes the hint";
    EXPECT_TRUE(popUps->getDisplay()->parent());
    // 60 frames are 1020 ms, by which time the message has taken itself away.
    runFrames(60);
    EXPECT_FALSE(popUps->getDisplay()->parent());
}

TEST_F(OverlaysTest, ALongHintNearTheLeftSideSlidesItsBubbleOnScreenAndLeavesThePointerAtTheAnchor)
{
    const auto popUps = popUpsWithAnchor({100, 1000}, 40);

    popUps->showUsualHint({}, "The first clan mate to accept fights you. No trophies or chests are at stake.", anchor);
    const auto hint = layer->getChildAt(0).as<UsualHintItem>();
    ASSERT_TRUE(hint);
    // The hint's children are addressed by index: bubble, pointer, text.
    const auto bubble = hint->getChildAt(0);
    const auto pointer = hint->getChildAt(1);
    const auto text = hint->getChildAt(2);
    ASSERT_GT(bubble->width(), 200) << "a text wider than the room left of the anchor";

    EXPECT_EQ(hint->position(), (Point{120, 1040}));
    EXPECT_EQ(pointer->x(), -33) << "the pointer hangs from the anchor as ever";
    // The hint stands at 120, so the bubble starts at -110 in its coordinates. Hung from the
    // pointer as usual, a bubble over 200 wide would start off the screen.
    EXPECT_EQ(hint->x() + bubble->x(), 10) << "the bubble keeps 10 from the screen's left side";
    EXPECT_EQ(text->x(), bubble->x() + 10) << "and its text moves with it";
    // However far the bubble slides, it has to span the whole pointer, or the two would come
    // apart.
    EXPECT_LE(bubble->x(), pointer->x());
    EXPECT_GE(bubble->x() + bubble->width(), pointer->x() + pointer->width());

    anchor->setPosition(600, 1000);
    popUps->showUsualHint({}, "Short", anchor);
    // The same item is shown again, so this also proves that the earlier slide is undone. The
    // usual place has the bubble's right edge 15 past the pointer's.
    EXPECT_EQ(bubble->x() + bubble->width(), pointer->x() + pointer->width() + 15)
        << "a bubble with room enough rests against the pointer again";
}

TEST_F(OverlaysTest, TheLostConnectionSignPulsesFromFullOpacityAndStopsWhereItIs)
{
    preloadAssets();
    const auto icon = root->addChild(create<LostConnectionIcon>());
    EXPECT_FALSE(icon->touchable());
    // Half a second down to half opacity, and as long back up.
    icon->activate();
    runFrames(15);
    // 15 frames of 17 ms are 255 ms: 1 - 0.5 * 255 / 500 = 0.745. After 45 frames, at 765 ms, the
    // way back gives 0.5 + 0.5 * 265 / 500 = 0.765.
    EXPECT_NEAR(icon->alpha(), 0.745, 0.05) << "255 ms on the way down";
    runFrames(30);
    EXPECT_NEAR(icon->alpha(), 0.765, 0.05) << "265 ms on the way back";

    // A second activate starts the pulse over from full opacity and doesn't carry on from the
    // current 0.765.
    icon->activate();
    runFrames(1);
    EXPECT_GT(icon->alpha(), 0.95);
    runFrames(10);
    icon->deactivate();
    const double stopped = icon->alpha();
    runFrames(20);
    EXPECT_EQ(icon->alpha(), stopped);
    // Eleven frames, 187 ms, have brought it to about 0.81, which shows that it was stopped
    // partway and not reset to 1.
    EXPECT_LT(stopped, 0.9);
}

TEST_F(OverlaysTest, TheLoaderJoinsTheCoverAtTheFirstBlockAfterItsLibraryHasLoaded)
{
    // Starts with assets in which no library has been loaded, so the first block finds no loader
    // to show.
    GameSYS::assets = create<GFXAssets>();
    const auto area = layer->addChild(create<BlockArea>());
    area->onResize(1150, 2048);
    area->block("A");
    EXPECT_EQ(area->numChildren(), 2) << "the cover and the sign, without the loader";
    EXPECT_FALSE(tapReachesTarget({1140, 2040}));

    preloadAssets();
    area->block();
    ASSERT_EQ(area->numChildren(), 3);
    const auto loader = area->getChildAt(2);
    EXPECT_EQ(loader->position(), (Point{575, 2048 / 2.8}));
    // The loader's height of 2048 / 2.8 = 731.4 enters the sign's place as a whole 731.
    EXPECT_EQ(area->getChildAt(1)->bounds().bottom(), 731 + 300) << "the sign stands below the loader";

    area->unBlock("A");
    // Blocks are held by name: releasing "A" leaves the unnamed one, and the cover goes only with
    // the last.
    EXPECT_TRUE(area->visible());
    area->unBlock();
    EXPECT_FALSE(area->visible());
    EXPECT_TRUE(tapReachesTarget({1140, 2040}));
}

} // namespace

} // namespace mq::game
