/*
 * Simulates mouse input on a 10x10 button and checks which adapted mouse events its listeners
 * hear. Listeners are added through StarMouseUtil, either in the native or the default way, and a
 * shared counter tells how often they ran. The later tests follow the lifetime of the controllers
 * behind the listeners: they have to go with the last handler or with the target itself.
 */
#include "frameworks/gpu/mouse/StarMouseUtil.h"

#include "platform/core/Error.h"
#include "platform/runtime/Stage.h"
#include "tests/support/StageFixture.h"

namespace mq::display {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr Point INSIDE{5, 5};
// The button spans x from 0 up to but not including 10, so this is the nearest whole point beyond
// its right edge.
constexpr Point OUTSIDE{10, 5};

class MouseAdapters : public StageFixture {
public:
    void count() { ++_calls; }
    void ignore() {}

protected:
    // Reading the count also resets it, so each expectation covers just the input since the
    // previous one.
    int calls() { return std::exchange(_calls, 0); }

    Ref<gpu::Quad> button = addQuad({0, 0, 10, 10});
    const StarMouseUtil::Listener counter{this, &MouseAdapters::count};

private:
    int _calls = 0;
};

TEST_F(MouseAdapters, BothClicksJudgeTheLastMoveByTheBoundsAtThePress)
{
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native);
        StarMouseUtil::addClickEventListener(button, counter, native);
        drag(INSIDE, OUTSIDE);
        drag(OUTSIDE, INSIDE);
        pressMouse(INSIDE);
        loseMouse();
        releaseMouse(INSIDE);
        EXPECT_EQ(calls(), 0);

        pressMouse(INSIDE);
        button->setX(100);
        moveMouse(OUTSIDE);
        moveMouse(INSIDE);
        // This still clicks although the release is outside and the button has moved to x = 100:
        // the last move was at (5, 5), inside the bounds the button had when pressed.
        releaseMouse(OUTSIDE);
        EXPECT_EQ(calls(), 1);

        button->setX(0);
        // A removal with the other native flag matches nothing, so the listener must still answer
        // the next tap.
        StarMouseUtil::removeClickEventListener(button, counter, !native);
        tap(INSIDE);
        EXPECT_EQ(calls(), 1);
        StarMouseUtil::removeClickEventListener(button, counter, native);
    }
}

TEST_F(MouseAdapters, AChildsClickReachesItsAncestorTwiceWithItsKeys)
{
    std::vector<gpu::DisplayObject*> targets;
    StarMouseUtil::addClickEventListener(button, counter);
    StarMouseUtil::addClickEventListener(root, {this, [&](const StarMouseEvent& event) {
                                                    targets.push_back(event.target);
                                                    EXPECT_EQ(event.currentTarget, root.get());
                                                    EXPECT_TRUE(event.modifiers.shift && event.touchEvent);
                                                }});
    tap(INSIDE, {.shift = true});
    // The root hears the button's click as it bubbles up and then a click of its own, with itself
    // as target.
    EXPECT_THAT(targets, ElementsAre(button.get(), root.get()));
}

TEST_F(MouseAdapters, AStageListenerAddedDuringATapIgnoresThatTap)
{
    StarMouseUtil::addClickEventListener(
        button, {this, [&] { StarMouseUtil::addClickEventListener(engine->stage(), counter); }}, true);
    tap(INSIDE);
    EXPECT_EQ(calls(), 0);
    // The second tap misses the button, so its listener can't add the counter to the stage again.
    tap(OUTSIDE);
    EXPECT_EQ(calls(), 1);
}

TEST_F(MouseAdapters, RollsAndButtonsFollowThePhases)
{
    std::vector<std::string> heard;
    for (const auto* type :
         {&StarMouseUtil::ROLL_OVER, &StarMouseUtil::ROLL_OUT, &StarMouseUtil::MOUSE_DOWN, &StarMouseUtil::MOUSE_UP})
        StarMouseUtil::addEventListener(button, *type, {this, [&heard, type] { heard.push_back(type->name); }});
    moveMouse({4, 4});
    tap(INSIDE);
    moveMouse({4, 4});
    drag(INSIDE, OUTSIDE);
    moveMouse({20, 20});
    // A tap reports rollOut before mouseUp even though the pointer never leaves the button, which
    // is why the next move inside gives a new rollOver.
    EXPECT_THAT(heard, ElementsAre("rollOver", "mouseDown", "rollOut", "mouseUp", "rollOver", "mouseDown", "rollOut",
                                   "mouseUp", "rollOut"));
}

TEST_F(MouseAdapters, TheControllerGoesWithTheLastHandlerEvenFromWithinIt)
{
    const StarMouseUtil::Listener other{this, &MouseAdapters::ignore};
    StarMouseUtil::addClickEventListener(button, other);
    // This handler bypasses StarMouseUtil. Removing the other listener must still leave the
    // controller in place, since a click handler remains.
    button->addEventListener(StarMouseUtil::CLICK, counter);
    StarMouseUtil::removeClickEventListener(button, other);
    tap(INSIDE);
    EXPECT_EQ(calls(), 1);

    // Declared before it is filled so that the lambda can refer to the listener it belongs to and
    // remove it while it runs.
    StarMouseUtil::Listener once;
    once = {this, [&] { StarMouseUtil::removeClickEventListener(button, once); }};
    StarMouseUtil::addClickEventListener(button, once);
    StarMouseUtil::removeClickEventListener(button, counter);
    tap(INSIDE);
    EXPECT_FALSE(button->hasEventListener(gpu::TOUCH));
    EXPECT_FALSE(button->inputState());

    static constexpr StarMouseUtil::Type DOUBLE_CLICK{{"doubleClick"}};
    EXPECT_THAT([&] { StarMouseUtil::addEventListener(button, DOUBLE_CLICK, counter); },
                testing::ThrowsMessage<Error>("unknown type 'doubleClick'"));
}

TEST_F(MouseAdapters, ADiscardedTargetTakesItsControllersAndItsStageListenerAlong)
{
    StarMouseUtil::addClickEventListener(button, counter, true);
    pressMouse(INSIDE);
    ASSERT_TRUE(runtime::Stage::instance().onMouseUp.hasHandlers());
    button->removeFromParent(true);
    EXPECT_FALSE(runtime::Stage::instance().onMouseUp.hasHandlers());

    Weak<Object> record;
    {
        const auto dropped = create<gpu::Sprite>();
        StarMouseUtil::addClickEventListener(dropped, counter);
        record = dropped->inputState();
    }
    // The record is held weakly, so it would outlive the sprite here if the controller and its
    // target kept each other alive.
    EXPECT_FALSE(record);
}

} // namespace
} // namespace mq::display
