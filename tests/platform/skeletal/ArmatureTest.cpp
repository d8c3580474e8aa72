/*
 * Plays the armatures of the sample asset by hand and checks their poses, events and hit tests.
 * The fixture builds "mover", puts it on the stage and writes its events into one string in the
 * order they come. A test picks an animation, moves time on with advance, and compares the events
 * of that step and the place of the hand. In "slide" the hand starts at x = -2 and moves 100 a
 * second, so 0.5 seconds put it at 48.
 */
#include "platform/runtime/Runtime.h"
#include "platform/skeletal/Factory.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/StageFixture.h"

namespace mq::skeletal {
namespace {

class ArmatureTest : public test::StageFixture {
protected:
    void SetUp() override
    {
        factory->parseData(writeAssetFile(test::sampleAsset()), "sample", {});
        // parseData leaves the file waiting for the next frame, and without that frame there would
        // be no "mover" to build.
        runtime::runFrame();
        mover = factory->buildArmature("mover");
        root->addChild(mover->display());
        mover->onFrameEvent.addHandler({this, [this](const std::string& label) { events += label + " "; }});
        mover->onLoopComplete.addHandler({this, [this] { events += "loop "; }});
        mover->onComplete.addHandler({this, [this] { events += "complete "; }});
    }

    double handX() { return mover->getSlot("hand").display()->localToGlobal({}).x; }
    // Hands over the events of this step and empties the record, so the next call starts afresh.
    std::string advance(double seconds)
    {
        mover->advanceTime(seconds);
        return std::exchange(events, "");
    }

    Ref<Factory> factory = create<Factory>();
    Ref<Armature> mover;
    std::string events;
};

TEST_F(ArmatureTest, DrawsTheSetUpPoseAndThenTheKeyFrames)
{
    EXPECT_EQ(mover->display()->bounds(), (Rectangle{0, 0, 13, 60}));
    mover->animation().gotoAndPlay("slide");
    advance(0.5);
    EXPECT_EQ(handX(), 48);
    EXPECT_THAT(test::colorAt(53, 5), test::IsColor(0xDF0000));
    mover->setManualColorTransform(gpu::ColorTransform{.blueMultiplier = 0.5, .greenOffset = 200});
    EXPECT_THAT(test::colorAt(5, 55), test::IsColor(0x00C880));
    mover->setManualColorTransform(std::nullopt);
    EXPECT_THAT(test::colorAt(5, 55), test::IsColor(0x0000FF));
}

TEST_F(ArmatureTest, SendsEachEventOnceAndStaysOnTheLastFrame)
{
    mover->animation().gotoAndPlay("slide", {.playTimes = 2});
    EXPECT_EQ(advance(0), "start ");
    EXPECT_EQ(advance(0.6), "half ");
    EXPECT_EQ(advance(-0.3), "");
    EXPECT_EQ(handX(), 28);
    std::string rest;
    for (int i = 0; i < 7; ++i)
        rest += advance(0.1);
    // Time went back from 0.6 to 0.3, yet passing the middle again does not repeat "half" within
    // the same play.
    EXPECT_EQ(rest, "end loop start ");
    // 50 seconds hold many lengths of "slide", but the second play is the last and time stops at
    // its end.
    EXPECT_EQ(advance(50), "half end loop complete ");
    EXPECT_EQ(advance(1), "");
    EXPECT_EQ(handX(), 98);
    EXPECT_TRUE(mover->animation().isComplete());
    EXPECT_FALSE(mover->animation().isPlaying());
}

TEST_F(ArmatureTest, StopsSeeksStretchesAndWaitsOutANegativeStart)
{
    Animation& animation = mover->animation();
    animation.gotoAndStop("slide", 0, 0.75);
    EXPECT_EQ(advance(1), "");
    EXPECT_EQ(handX(), 73);
    animation.play();
    EXPECT_EQ(advance(0.1), "");
    EXPECT_DOUBLE_EQ(animation.lastAnimationState()->currentTime(), 0.85);
    mover->resetAnimation();
    EXPECT_EQ(handX(), -2);

    EXPECT_FALSE(animation.gotoAndPlay("unknown"));
    animation.gotoAndPlay("slide", {.duration = 4});
    // A negative step puts the time before the start: the pose holds and "start" waits. The next 2
    // seconds leave 1 of the 4, a quarter of the way: -2 + 25 = 23.
    EXPECT_EQ(advance(-1), "");
    EXPECT_EQ(handX(), -2);
    EXPECT_EQ(advance(2), "start ");
    EXPECT_EQ(handX(), 23);
}

TEST_F(ArmatureTest, AHiddenSlotLeavesTheBoundsAndReturnsToItsDepth)
{
    mover->animation().gotoAndPlay("blink");
    EXPECT_EQ(mover->display()->bounds(), (Rectangle{0, 50, 10, 10}));
    EXPECT_EQ(advance(0.5), "loop loop ");
    // The hand comes back at the bottom, not on top as a newly added child would.
    EXPECT_EQ(mover->display()->getChildAt(0)->name(), "hand");
}

TEST_F(ArmatureTest, AHandlerMayRestartOrDisposeAndDropTheArmature)
{
    mover->onFrameEvent.addOnce({this, [this] { mover->animation().gotoAndPlay("blink"); }});
    mover->animation().gotoAndPlay("slide");
    // The restart cuts the step short: neither the other events of "slide" nor any loop of "blink"
    // follows.
    EXPECT_EQ(advance(5), "start ");
    // Gives up the fixture's reference while advanceTime is still running on the armature, and no
    // further loop may be reported.
    mover->onLoopComplete.addOnce({this, [this] { std::exchange(mover, nullptr)->dispose(); }});
    EXPECT_EQ(advance(5), "loop ");
}

TEST_F(ArmatureTest, AHostedObjectIsTouchedThroughNestedSlotsAndCanMoveOn)
{
    const Ref<Armature> nest = factory->buildArmature("nest");
    root->addChild(nest->display());
    const auto button = addQuad({300, 300, 20, 4});
    nest->getSlot("inner").childArmature()->getBone("arm").setDisplay(button);
    nest->advanceTime(0.5);
    // The quarter turn lays the arm's x along the stage's y.
    EXPECT_EQ(root->hitTest({98, 65}), button.get());
    EXPECT_EQ(root->hitTest({102, 65}), nullptr);
    nest->getSlot("inner").setTouchable(false);
    EXPECT_EQ(root->hitTest({98, 65}), nullptr);

    mover->getBone("arm").setDisplay(button);
    // Advancing the former host must not take the button back.
    nest->advanceTime(0.1);
    EXPECT_EQ(root->hitTest({20, 2}), button.get());
    nest->getSlot("socket").setDisplay(button);
    // The button has already moved to the socket, so clearing its old bone must leave it there.
    mover->getBone("arm").setDisplay(nullptr);
    EXPECT_EQ(root->hitTest({98, 15}), button.get());
}

} // namespace
} // namespace mq::skeletal
