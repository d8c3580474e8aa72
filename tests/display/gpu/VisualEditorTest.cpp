/*
 * Drives the visual editor with simulated clicks and keys and reads back its container, its target
 * and the text it prints. The fixture builds a small scene, then activates the editor, whose state
 * is static and is therefore deactivated again after each test. Clicks choose the target, arrow
 * keys move it, and a double click goes into a sprite or back out.
 */
#include "frameworks/gpu/editor/VisualEditor.h"
#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/editor/EditData.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/support/StageFixture.h"

namespace mq::test {
namespace {

using display::VisualEditor;

/// A root with a panel holding two quads, and a hidden sprite over all of it.
class VisualEditorTest : public StageFixture {
protected:
    VisualEditorTest()
    {
        // Comes first because editorRoot() reads the root sprite that this object provides. The
        // editor is activated last, when the scene is complete.
        root->addChild(create<display::GpuRoot>());
        panel->setName("panel");
        panel->setPosition(100, 100);
        editorRoot()->addChild(panel);
        // With the panel at (100, 100), this quad covers x from 100 to 150 on the stage and the
        // right one from 160 to 210, which leaves a gap of ten between them.
        left = addQuad({0, 0, 50, 50}, 0xFF0000, panel);
        right = addQuad({60, 0, 50, 50}, 0x00FF00, panel);
        cover->addChild(create<gpu::Quad>(500, 500));
        cover->setVisible(false);
        editorRoot()->addChild(cover);
        VisualEditor::activate();
    }

    ~VisualEditorTest() override { VisualEditor::deactivate(); }

    static Ref<gpu::Sprite> editorRoot() { return display::StarSYS::rootSprite; }

    void click(Point point, runtime::Modifiers modifiers = {})
    {
        test::tap(point, modifiers);
        // Time runs on after a single click, while doubleClick sends its second press with no time
        // in between.
        runtime::runFor(400);
    }

    /// The second press of a double click, as the window reports it.
    void doubleClick(Point point)
    {
        test::tap(point);
        runtime::Stage& stage = runtime::Stage::instance();
        stage.dispatch(
            runtime::MouseEvent{.type = runtime::MouseEvent::Type::Down, .position = point, .clickCount = 2});
        stage.dispatch(runtime::MouseEvent{.type = runtime::MouseEvent::Type::Up, .position = point, .clickCount = 2});
        runtime::runFor(400);
    }

    void press(runtime::Key key, int times = 1)
    {
        for (int time = 0; time < times; ++time)
            pressKey(key);
    }

    Ref<gpu::Sprite> panel = create<gpu::Sprite>();
    Ref<gpu::Sprite> cover = create<gpu::Sprite>();
    Ref<gpu::Quad> left;
    Ref<gpu::Quad> right;
};

TEST_F(VisualEditorTest, AClickPicksTheContainersChildAndCtrlTheObjectItself)
{
    EXPECT_FALSE(editorRoot()->touchable());
    click({130, 120});
    EXPECT_EQ(VisualEditor::target(), panel);
    EXPECT_EQ(VisualEditor::info(), "container: \ntarget: SPR(panel)\nmodifications:");

    // The point is (70, 20) inside the panel, so it meets the right quad. Ctrl picks the quad
    // itself and makes its parent the container.
    click({170, 120}, {.ctrl = true});
    EXPECT_EQ(VisualEditor::target(), right);
    EXPECT_EQ(VisualEditor::container(), panel);

    // Only the hidden cover lies here. It must not be picked, and a plain click on nothing leaves
    // the target alone.
    click({140, 400});
    EXPECT_EQ(VisualEditor::target(), right);
    // With Shift and Ctrl together the editor goes back to the root and drops the target, though
    // the point is over a quad.
    click({170, 120}, {.shift = true, .ctrl = true});
    EXPECT_EQ(VisualEditor::container(), editorRoot());
    EXPECT_FALSE(VisualEditor::target());
}

TEST_F(VisualEditorTest, ArrowsMoveTheTargetAndTheListShowsOnlyWhatMoved)
{
    click({120, 120}, {.ctrl = true});
    press(runtime::Key::Right, 3);
    // Shift makes an arrow step ten instead of one, hence y = -10 after one press.
    pressKey(runtime::Key::Up, {.shift = true});
    EXPECT_EQ(left->position(), (Point{3, -10}));
    EXPECT_EQ(VisualEditor::info(), "container: SPR(panel)\ntarget: Quad\nmodifications:\n1) Quad >>  x: +3 y: -10");

    press(runtime::Key::Left, 3);
    // Ten single steps undo the one large step. A net change of zero takes the quad off the list.
    press(runtime::Key::Down, 10);
    EXPECT_EQ(left->position(), (Point{0, 0}));
    EXPECT_EQ(VisualEditor::info(), "container: SPR(panel)\ntarget: Quad\nmodifications:");
}

TEST_F(VisualEditorTest, ADoubleClickEntersTheSpriteAndAnotherLeavesIt)
{
    click({120, 120});
    ASSERT_EQ(VisualEditor::target(), panel);
    doubleClick({120, 120});
    EXPECT_EQ(VisualEditor::container(), panel);
    EXPECT_EQ(VisualEditor::target(), left);

    // Between the quads: in with nothing picked, then out again.
    click({130, 400}, {.shift = true, .ctrl = true});
    click({120, 120});
    // x = 155 falls in the gap, so the panel is entered without a target; the same double click
    // inside it finds nothing and leaves.
    doubleClick({155, 120});
    EXPECT_EQ(VisualEditor::container(), panel);
    EXPECT_FALSE(VisualEditor::target());
    doubleClick({155, 120});
    EXPECT_EQ(VisualEditor::container(), editorRoot());
}

TEST(EditDataPrint, ShowsOnlyWhatChangedWithItsSign)
{
    display::EditData edit(create<gpu::Quad>(10, 10));
    EXPECT_TRUE(edit.isEmpty());
    edit.dx = 3;
    EXPECT_EQ(edit.print(), " x: +3");
    edit.dy = -10;
    // A value back at zero is left out, so only the y part remains to print.
    edit.dx = 0;
    EXPECT_EQ(edit.print(), " y: -10");
}

} // namespace
} // namespace mq::test
