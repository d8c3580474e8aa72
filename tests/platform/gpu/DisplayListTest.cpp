/*
 * Covers the tree of display objects apart from its pixels: geometry, child order, stage events
 * and the juggler's clock. The geometry cases place quads with pivots, mirroring and nesting, and
 * compare coordinates worked out by hand. The event and juggler cases change the tree or the list
 * from inside a callback, since iteration has to survive that. Uncaught errors are collected and
 * must be taken by the test that caused them.
 */
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/StageFixture.h"
#include "tests/support/UncaughtErrors.h"

#include <numbers>

namespace mq::gpu {
namespace {

using testing::ElementsAre;

class GpuDisplayList : public test::StageFixture {};

TEST_F(GpuDisplayList, BoundsFollowPivotMirrorAndRotationAndCountHiddenChildren)
{
    const auto group = root->addChild(create<Sprite>());
    group->setPosition(100, 50);
    // Without children a group has an empty box at its own position.
    EXPECT_EQ(group->bounds(), (Rectangle{100, 50, 0, 0}));

    const auto mirrored = addQuad({10, 0, 20, 10}, 0, group);
    mirrored->setPivot(5, 0);
    // With pivot 5 and scale -2, local x = 0 lands on 10 + 10 = 20 and x = 20 on 10 - 30 = -20.
    mirrored->setScaleX(-2);
    addQuad({0, 30, 5, 5}, 0, group)->setVisible(false);
    EXPECT_EQ(mirrored->bounds(), (Rectangle{-20, 0, 40, 10}));
    // The hidden quad reaches down to 35 and still counts. The box -20 to 20 by 0 to 35 then moves
    // by (100, 50).
    EXPECT_EQ(group->bounds(), (Rectangle{80, 50, 40, 35}));

    const auto other = addQuad({90, 40, 1, 1});
    other->setScale(2);
    // The box is turned into the other quad's space: (80 - 90) / 2 = -5 and (50 - 40) / 2 = 5,
    // with the sizes halved.
    EXPECT_EQ(mirrored->getBounds(other.get()), (Rectangle{-5, 5, 20, 5}));
    EXPECT_EQ(mirrored->localToGlobal({0, 0}), (Point{120, 50}));
    EXPECT_EQ(mirrored->globalToLocal({110, 52}), (Point{5, 2}));

    group->setRotation(std::numbers::pi / 2);
    // A quarter turn swaps the sides: the old height 35 becomes the width and extends left of x =
    // 100, to 65.
    EXPECT_NEAR(group->width(), 35, 1e-9);
    EXPECT_NEAR(group->bounds().x, 65, 1e-9);
}

TEST_F(GpuDisplayList, SizeSettersRescaleAndRecoverFromZero)
{
    const auto group = root->addChild(create<Sprite>());
    const auto quad = addQuad({0, 0, 20, 10}, 0, group);
    group->setScaleX(-1);
    // A scale of 0 must not lose the content's own size, from which the later setters work out the
    // new scale, nor the mirroring: 60 / 20 gives -3.
    group->setWidth(0);
    group->setHeight(0);
    EXPECT_EQ(quad->getBounds(group.get()), (Rectangle{0, 0, 20, 10}));
    EXPECT_EQ(root->hitTest({0, 0}), nullptr);

    group->setWidth(60);
    group->setHeight(5);
    EXPECT_EQ(group->scaleX(), -3);
    EXPECT_EQ(group->scaleY(), 0.5);

    for (const auto& [given, held] : {std::pair{1.5, 1.0}, {-1.0, 0.0}, {NaN, 0.0}}) {
        group->setAlpha(given);
        EXPECT_EQ(group->alpha(), held);
    }
}

TEST_F(GpuDisplayList, AGivenMatrixSurvivesALaterMove)
{
    const auto quad = addQuad({0, 0, 1, 1});
    // A mirror, a quarter turn and a general matrix with shear. The first sends (2, 3) to (0, 14),
    // so after the move the point must be at (7, 14): setX may change nothing but the translation.
    for (const Matrix& given : {Matrix{-2, 0, 0, 3, 4, 5}, Matrix{0, 1, -1, 0, 0, 0}, Matrix{-1, 2, 3, -4, 5, 6}}) {
        quad->setTransformationMatrix(given);
        quad->setX(given.tx + 7);
        EXPECT_NEAR((quad->localToGlobal({2, 3}) - given.transformPoint({2, 3}) - Point{7, 0}).length(), 0, 1e-9);
    }
}

TEST_F(GpuDisplayList, ChildrenAreReorderedReparentedAndChecked)
{
    const auto a = addQuad({});
    const auto b = addQuad({});
    const auto c = root->addChild(create<Sprite>());
    // Adding a child to the parent it already has moves it to the end.
    root->addChild(a);
    EXPECT_THAT(root->children(), ElementsAre(b, c, a));
    root->setChildIndex(a, 0);
    root->swapChildren(b, c);
    EXPECT_THAT(root->children(), ElementsAre(a, c, b));

    // A new parent takes the child from the old one. The root still contains it, as contains looks
    // through all levels.
    c->addChild(a);
    EXPECT_THAT(root->children(), ElementsAre(c, b));
    EXPECT_TRUE(root->contains(a));
    // A container cannot go inside its own descendant, since that would close a loop.
    EXPECT_THROW(c->addChild(root), Error);
    EXPECT_THROW(root->addChildAt(a, 3), Error);
    EXPECT_THROW(root->getChildAt(-1), Error);
    // The quad is now a grandchild, and child indices apply to direct children.
    EXPECT_THROW(root->setChildIndex(a, 0), Error);

    // The new parent dies at the end of this statement, and the surviving child must not be left
    // pointing at it.
    create<Sprite>()->addChild(b);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(GpuDisplayList, StageEventsReachDescendantsAndSurviveARemovalFromWithin)
{
    const auto group = create<Sprite>();
    const auto quad = addQuad({}, 0, group);
    std::vector<std::string> heard;
    quad->addEventListener(ADDED_TO_STAGE, unowned([&] { heard.push_back("added"); }));
    // The event comes while the quad still has its stage. The listener then removes the group a
    // second time, in the middle of the first removal, which must not raise the event again.
    quad->addEventListener(REMOVED_FROM_STAGE, unowned([&] {
                               heard.push_back(quad->stage() ? "leaving" : "gone");
                               group->removeFromParent();
                           }));
    root->addChild(group);
    // Adding to the same parent again leaves the stage unchanged, so neither event is heard.
    root->addChild(group);
    root->removeChild(group);
    EXPECT_THAT(heard, ElementsAre("added", "leaving"));
    EXPECT_EQ(root->numChildren(), 0);

    group->dispose();
    EXPECT_FALSE(quad->hasEventListener(ADDED_TO_STAGE));
}

struct Clock : Object, IAnimatable {
    void advanceTime(double seconds) override
    {
        // Counted before the handler runs, because a handler here throws.
        elapsed += seconds;
        onAdvance();
    }

    double elapsed = 0;
    Handler<> onAdvance;
};

TEST_F(GpuDisplayList, TheJugglerRunsOnlyWhileStartedAndSurvivesRemovalsAndErrors)
{
    const auto first = create<Clock>();
    const auto removed = create<Clock>();
    const auto last = create<Clock>();
    // The third clock is added twice but must advance once a frame: its 0.6 seconds below would
    // otherwise be 1.2.
    for (const auto& clock : {first, removed, last, last, create<Clock>()})
        engine->juggler()->add(clock);
    // Removes itself and the clock next in line during the pass, then throws. The clocks after
    // them must still get their turn in that frame, and the error is reported once, since this one
    // is gone afterwards.
    first->onAdvance = unowned([&] {
        engine->juggler()->remove(first.get());
        engine->juggler()->remove(removed.get());
        throw Error("broken");
    });

    runtime::runFor(500);
    engine->stop();
    runtime::runFor(500);
    engine->start();
    runtime::runFor(100);
    EXPECT_EQ(removed->elapsed, 0);
    // 500 and 100 milliseconds of running count; the 500 while stopped do not.
    EXPECT_NEAR(last->elapsed, 0.6, 1e-9);
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("broken"));
}

} // namespace
} // namespace mq::gpu
