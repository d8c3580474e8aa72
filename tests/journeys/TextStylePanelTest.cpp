/*
 * Opens the text style panel by a console command, changes one of its values with a key, and
 * follows that value to a label on the stage. It then checks what the change leaves alone, and
 * that the value outlasts closing and reopening the panel.
 */
#include "app/AppSYS.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "display/debug/TextFieldStyleDebug.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "tests/support/Input.h"
#include "tests/support/game/Journey.h"
#include "util/console/IConsole.h"

namespace mq::test {
namespace {

using display::NativeTextArea;
using display::TextFieldStyleDebug;

std::vector<std::string> fieldTexts()
{
    std::vector<std::string> texts;
    for (const auto& field : TextFieldStyleDebug::instance()->fields())
        texts.push_back(field->text());
    return texts;
}

// The collection holds weak references, so an area may be gone already. The first one that is
// alive, on the stage and not empty is returned, or null if there is none.
Ref<NativeTextArea> shownLabel()
{
    for (const Weak<NativeTextArea>& area : NativeTextArea::styleDebugCollection())
        if (const auto shown = area.lock(); shown && shown->display()->stage() && !shown->text().empty())
            return shown;
    return nullptr;
}

TEST_F(Journey, ADeveloperThickensEveryLabelFromTheTextStylePanel)
{
    start();
    AppSYS::console->applyCommand("showTFStyle");
    const Ref<TextFieldStyleDebug> panel = TextFieldStyleDebug::instance();
    ASSERT_TRUE(panel->parent());
    EXPECT_THAT(fieldTexts(), testing::ElementsAre("0", "-50", "4", "6", "2", "90", "2", "2"));
    wait(200);
    saveScreenshot("text-style");

    const vec::TextField& thickness = *panel->fields()[1];
    tap(thickness.localToGlobal({thickness.width() / 2, thickness.height() / 2}));
    // One press of Up adds 0.1 to the tapped field: -50 becomes -49.9.
    pressKey(runtime::Key::Up);
    EXPECT_EQ(thickness.text(), "-49.9");
    const Ref<NativeTextArea> label = shownLabel();
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->thickness(), -49.9);

    // A label made after the change still starts at -50, so the panel alters existing labels and
    // not the factory's default.
    const Ref<NativeTextArea> later = display::VivarLabelFactory::getDefaultLabel();
    EXPECT_DOUBLE_EQ(later->thickness(), -50);

    tap(panel->localToGlobal({TextFieldStyleDebug::PANEL_WIDTH - 20, 12}));
    EXPECT_FALSE(panel->parent());
    AppSYS::console->applyCommand("showTFStyle");
    EXPECT_EQ(thickness.text(), "-49.9");
}

} // namespace
} // namespace mq::test
