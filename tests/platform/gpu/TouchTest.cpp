/*
 * Drives simulated mouse and key input through a running engine and checks which display objects
 * hear about it. Watched objects append one line per touch event to a shared log, and a test
 * compares that log, in order, with the expected sequence. The cases follow a press from start to
 * end through removal, cancellation, an overlay and a throwing listener. Others check hit testing,
 * coordinate mapping and the default action of the Back key.
 */
#include "platform/gpu/Touch.h"
#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/support/StageFixture.h"
#include "tests/support/UncaughtErrors.h"

namespace mq::gpu {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class GpuInput : public StageFixture {
protected:
    void watch(const Ref<DisplayObject>& object, const std::string& name)
    {
        // A missing touch for the current target is logged as "left". Cancellation is tested
        // before the phase, so a cancelled touch never shows its phase name. PHASES is indexed by
        // the enum's value and must keep the order of TouchPhase.
        object->addEventListener(
            TOUCH, {this, [this, name](const TouchEvent& event) {
                        constexpr const char* PHASES[] = {" hover", " began", " moved", " stationary", " ended"};
                        const Touch* touch = event.getTouch(event.currentTarget);
                        _heard.push_back(name + (!touch             ? " left"
                                                 : touch->cancelled ? " cancelled"
                                                                    : PHASES[static_cast<int>(touch->phase)]));
                    }});
    }

    // Empties the log as it returns it, so each expectation covers only what happened since the
    // previous call.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    // Created with the fixture, so quads that a test adds to the same parent later lie above it.
    Ref<Quad> button = addQuad({0, 0, 10, 10});

private:
    std::vector<std::string> _heard;
};

TEST_F(GpuInput, APressStaysWithItsTargetAndItsAncestorsEvenAfterRemoval)
{
    watch(button, "button");
    watch(addQuad({20, 0, 10, 10}), "other");
    watch(root, "root");
    pressMouse({5, 5});
    // The press began on the button, so its moves and end still go there and to root, although the
    // button has lost its parent and the pointer is over "other".
    button->removeFromParent();
    moveMouse({25, 5});
    releaseMouse({25, 5});
    EXPECT_THAT(heard(),
                ElementsAre("button began", "root began", "button moved", "root moved", "button ended", "root ended"));

    // With the press over, the next move picks its target by position again: the button loses the
    // touch and "other" starts to hover.
    moveMouse({26, 5});
    EXPECT_THAT(heard(), ElementsAre("button left", "other hover", "root hover"));
    moveMouse({100, 100});
    EXPECT_THAT(heard(), ElementsAre("other left", "root left"));
}

TEST_F(GpuInput, ListenersCanStopTheEventAndRemoveEachOther)
{
    // Kept in a variable because the same handler must be passed to both add and remove. It fails
    // the test if it runs after an earlier listener of the same dispatch removed it.
    const Handler<TouchEvent&> removed = [] { FAIL(); };
    button->addEventListener(TOUCH, unowned([&] { button->removeEventListener(TOUCH, removed); }));
    button->addEventListener(TOUCH, removed);
    // On the press, stopPropagation keeps the event from root but lets the button's later
    // listeners run. On the release, stopImmediatePropagation silences those too, so only "button
    // began" is logged. The watcher has to be added after this listener.
    button->addEventListener(TOUCH, [](TouchEvent& event) {
        if (event.getTouch(event.target, TouchPhase::Began))
            event.stopPropagation();
        else
            event.stopImmediatePropagation();
    });
    watch(button, "button");
    watch(root, "root");
    pressMouse({5, 5});
    releaseMouse({5, 5});
    EXPECT_THAT(heard(), ElementsAre("button began"));
}

TEST_F(GpuInput, HitTestsRespectOrderMasksFlagsAndGroups)
{
    const auto group = root->addChild(create<Sprite>());
    const auto cover = addQuad({0, 0, 10, 10}, 0, group);
    const auto hitAt = [&](double x) { return engine->stage()->hitTest({x, 5}); };
    EXPECT_EQ(hitAt(2), cover.get());
    // The right edge is exclusive: x = 10 misses both 10-wide quads and falls through to the
    // stage.
    EXPECT_EQ(hitAt(10), engine->stage().get());

    // A touch group reports itself in place of the child that was hit. The mask ends at x = 5, so
    // x = 7 passes the group and reaches the button below.
    group->setTouchGroup(true);
    group->setMask(Rectangle{0, 0, 5, 10});
    EXPECT_EQ(hitAt(2), group.get());
    EXPECT_EQ(hitAt(7), button.get());

    // With its only child untouchable the group has nothing to hit, so the button below answers.
    cover->setTouchable(false);
    EXPECT_EQ(hitAt(2), button.get());
    engine->stage()->setTouchable(false);
    EXPECT_EQ(hitAt(2), nullptr);
}

TEST_F(GpuInput, StoppingOrGoingToTheBackgroundCancelsAPress)
{
    watch(button, "button");
    pressMouse({5, 5});
    engine->stop();
    // The engine is stopped, so this tap adds nothing to the log.
    tap({5, 5});
    EXPECT_THAT(heard(), ElementsAre("button began", "button cancelled", "button left"));

    engine->start();
    pressMouse({5, 5});
    runtime::Stage::instance().dispatch(runtime::ActivationEvent{false});
    // The press was already cancelled by the deactivation, so the release logs no "ended".
    releaseMouse({5, 5});
    EXPECT_THAT(heard(), ElementsAre("button began", "button cancelled", "button left"));
}

TEST_F(GpuInput, TouchesAreMappedThroughTheViewPort)
{
    // A 50-unit stage in a 200-pixel view port gives a scale of 4. The press at (120, 8) becomes
    // ((120 - 100) / 4, 8 / 4) = (5, 2).
    engine->stage()->setStageSize(50, 50);
    engine->setViewPort({100, 0, 200, 200});
    Point location;
    button->addEventListener(
        TOUCH, unowned([&](TouchEvent& event) { location = event.getTouch(button)->getLocation(button.get()); }));
    pressMouse({120, 8});
    EXPECT_EQ(location, (Point{5, 2}));
    EXPECT_EQ(Engine::contentScaleFactor(), 4);
}

/// Covers everything right of x = 5.
struct Cover : Object, runtime::StageLayer {
    void draw(Painter&) override {}
    bool handleMouse(const runtime::MouseEvent& event) override { return event.position.x > 5; }
    bool handleKey(runtime::KeyEvent&) override { return true; }
    bool wantsHandCursor() const override { return false; }
};

TEST_F(GpuInput, TheOverlayShieldsTheSceneButCannotStealItsPress)
{
    const auto cover = create<Cover>();
    runtime::Stage::instance().setOverlay(cover);
    watch(button, "button");
    // x = 8 lies under the cover, which takes the whole tap.
    tap({8, 5});
    EXPECT_THAT(heard(), IsEmpty());
    // Starts at x = 2, outside the cover, so the button keeps the press when it moves and ends at
    // x = 8. The later move at x = 9 belongs to the cover, and the button hears that the touch
    // left.
    drag({2, 5}, {8, 5});
    moveMouse({9, 5});
    EXPECT_THAT(heard(), ElementsAre("button began", "button moved", "button ended", "button left"));

    pressKey(runtime::Key::Back);
    EXPECT_FALSE(runtime::isQuitting());
}

TEST_F(GpuInput, AFailingStageListenerDoesNotCostThePressItsEnd)
{
    // The exception must not stop the release from reaching the button; it is collected as an
    // uncaught error instead.
    runtime::Stage::instance().onMouseUp.addHandler({this, [] { throw Error("broken"); }});
    watch(button, "button");
    pressMouse({5, 5});
    releaseMouse({5, 5});
    EXPECT_THAT(heard(), ElementsAre("button began", "button ended"));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
}

TEST_F(GpuInput, TheBackKeyPutsTheApplicationAwayUnlessItsDefaultIsPrevented)
{
    const runtime::Stage& stage = runtime::Stage::instance();
    // Runs for the first key only, so the first Back is prevented while the second one deactivates
    // the stage without quitting. Backspace, pressed in between with no handler left, shows that
    // other keys have no such default.
    engine->stage()->onKeyDown.addOnce([](runtime::KeyEvent& event) { event.preventDefault(); });
    pressKey(runtime::Key::Back);
    pressKey(runtime::Key::Backspace);
    EXPECT_TRUE(stage.isActive());
    pressKey(runtime::Key::Back);
    EXPECT_FALSE(stage.isActive());
    EXPECT_FALSE(runtime::isQuitting());
}

} // namespace
} // namespace mq::gpu
