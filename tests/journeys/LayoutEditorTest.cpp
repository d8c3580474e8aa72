/*
 * Turns the layout editor on with a console command, picks a button with a ctrl tap, nudges it
 * with the arrow keys, and checks that the new position outlasts the editor.
 */
#include "app/AppSYS.h"
#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/editor/VisualEditor.h"
#include "tests/support/Input.h"
#include "tests/support/game/Journey.h"
#include "util/console/IConsole.h"

namespace mq::test {
namespace {

using display::VisualEditor;

TEST_F(Journey, ADeveloperNudgesAButtonWithTheLayoutEditor)
{
    start();
    AppSYS::console->applyCommand("visualEditor");
    ASSERT_TRUE(VisualEditor::isActive());
    // While the editor is on, the game's own root takes no touches; the same command gives them
    // back at the end.
    EXPECT_FALSE(display::StarSYS::rootSprite->touchable());

    const Shown battle = findText("Battle!");
    ASSERT_TRUE(battle);
    const Point place = centerOf(battle);
    test::tap(place, {.ctrl = true});
    wait(400);
    const Ref<gpu::DisplayObject> picked = VisualEditor::target();
    ASSERT_TRUE(picked);
    const Point before = picked->position();
    for (int step = 0; step < 3; ++step)
        pressKey(runtime::Key::Right, {.shift = true});
    wait(100);
    // Three presses with shift make 30, so each one moves the piece by 10.
    EXPECT_EQ(picked->position(), (before + Point{30, 0}));
    EXPECT_THAT(VisualEditor::info(), testing::HasSubstr(">>  x: +30"));
    saveScreenshot("layout-editor");

    AppSYS::console->applyCommand("visualEditor");
    EXPECT_FALSE(VisualEditor::isActive());
    EXPECT_TRUE(display::StarSYS::rootSprite->touchable());
    EXPECT_EQ(picked->position(), (before + Point{30, 0}));
}

} // namespace
} // namespace mq::test
