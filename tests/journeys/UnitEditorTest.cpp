/*
 * Works the unit editor as an administrator would: opening it from the console, editing a stat,
 * making the unit walk, stepping the battle and moving between kinds. The editor changes library
 * items directly, and other battles read the same items, so the first test notes the attack values
 * and checks that they return when the target is released or the editor is left. The second
 * follows the arrows over gaps in the library's numbering.
 */
#include "app/AppSYS.h"
#include "display/components/mini/nat/MiniButton.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/screens/battle/ui/CheatSettings.h"
#include "game/screens/editor/Editor.h"
#include "game/screens/editor/EditorPanels.h"
#include "game/screens/editor/EditorScreen.h"
#include "platform/vector/TextField.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/Input.h"
#include "util/console/IConsole.h"

namespace mq::test {
namespace {

using namespace game;

class UnitEditor : public BattleJourney {
protected:
    // The console command works as a switch: given once more, it leaves the editor, as the first
    // test does at its end.
    Ref<EditorScreen> openEditor()
    {
        AppSYS::console->applyCommand("editor");
        const auto screen = waitForScreen(ScreenKind::Editor).as<EditorScreen>();
        wait(500);
        return screen;
    }

    // Taps need stage coordinates, so the middle is taken in the field's own space and then
    // converted.
    static Point centerOfField(const vec::DisplayObject& field)
    {
        return field.localToGlobal({field.width() / 2, field.height() / 2});
    }

    void press(const display::MiniButton& button)
    {
        tap(button.display()->localToGlobal({button.width() / 2, button.height() / 2}));
        wait(100);
    }
};

TEST_F(UnitEditor, ADeveloperTunesAUnitAndLeavesTheSharedValuesAsTheyWere)
{
    startAsAdministrator();
    const Ref<EditorScreen> screen = openEditor();
    saveScreenshot("unit-editor");
    const Ref<Editor> editor = screen->editor();
    const int kind = editor->unitLib->id;
    EXPECT_EQ(CheatSettings::getInstance().lastEditedUnit, kind);

    const Ref<vec::TextField> hpHeight = screen->statPanel(4)->field();
    // Emptied first, so that the typed digits make up the whole value and do not join the old one.
    hpHeight->setText("");
    tap(centerOfField(*hpHeight));
    type("77");
    pressKey(runtime::Key::Enter);
    EXPECT_EQ(UnitAdaptedLibrary::instance()->require(kind).hpHeight, 77);

    battle::AttackAbilityLibItem* attack = editor->attackItem();
    ASSERT_TRUE(attack);
    // Copies, because the pointer leads to the shared item, whose values change while a target is
    // held.
    const double range = attack->range;
    const double radius = attack->agroRadius;
    const std::array<double, 8> types = attack->agroTypes.values;
    const vec::Sprite& walk = *screen->targetButtons().at(0)->display();
    const Point walkCenter = walk.localToGlobal({walk.width() / 2, walk.height() / 2});
    pressMouse(walkCenter);
    moveMouse(walkCenter + Point{200, 100});
    wait(200);
    EXPECT_TRUE(editor->target);
    // With no range to attack from, the unit just walks after the target; the release must bring
    // the old values back.
    EXPECT_EQ(attack->range, 0);
    releaseMouse(walkCenter + Point{300, 300});
    wait(100);
    EXPECT_FALSE(editor->target);
    EXPECT_EQ(attack->range, range);
    EXPECT_EQ(attack->agroRadius, radius);
    EXPECT_EQ(attack->agroTypes.values, types);

    // The space bar is the step button's key.
    const auto performed = [&] { return editor->renderInfo->state->timeManager.performedSteps; };
    pressKey(runtime::Key::Space);
    // Read right after the key, before the step is performed. Half a second later the count has
    // risen by exactly one, so the battle stands still between presses.
    const double afterStep = performed();
    wait(500);
    EXPECT_EQ(performed(), afterStep + 1);
    EXPECT_EQ(screen->timeScalePanel()->title(), "Time scale: 100%");
    // Choosing a time scale sets the battle running by itself, so the count now rises without the
    // key.
    screen->timeScalePanel()->choose(0.5);
    wait(500);
    EXPECT_GT(performed(), afterStep + 3);
    EXPECT_EQ(editor->renderInfo->state->timeManager.timeScale, 0.5);

    // Left with the target still held, the kind aggresses as the battles know it.
    pressMouse(walkCenter);
    wait(100);
    EXPECT_EQ(attack->range, 0);
    AppSYS::console->applyCommand("editor");
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(attack->range, range);
    EXPECT_EQ(attack->agroTypes.values, types);
    // Lets go of the button that was pressed in the editor, so the mouse does not stay down after
    // the test.
    releaseMouse(walkCenter);
}

TEST_F(UnitEditor, TheArrowsSkipKindsThatTheLibraryLacksAndTheLastOneIsKept)
{
    startAsAdministrator();
    const Ref<EditorScreen> screen = openEditor();
    // Starts just below the gap, so that one press of the arrow has to jump from 2 to 5.
    screen->loadUnit(2);
    // The library has no kinds 3 and 4, and nothing below 1 or above 62.
    press(*screen->nextButton());
    EXPECT_EQ(screen->editor()->unitLib->id, 5);
    EXPECT_EQ(CheatSettings::getInstance().lastEditedUnit, 5);
    const vec::Sprite& walk = *screen->targetButtons().at(0)->display();
    pressMouse(walk.localToGlobal({walk.width() / 2, walk.height() / 2}));
    moveMouse({450, 600});
    wait(1500);
    EXPECT_TRUE(screen->editor()->target);
    saveScreenshot("unit-editor-walk");
    releaseMouse({450, 600});
    // At either end there is no neighbour to go to, and the answer is nullopt rather than a wrap
    // to the other end.
    EXPECT_EQ(EditorScreen::neighbourKind(1, -1), std::nullopt);
    EXPECT_EQ(EditorScreen::neighbourKind(62, 1), std::nullopt);
    // The gap is skipped downwards as well.
    EXPECT_EQ(EditorScreen::neighbourKind(5, -1), 2);
}

} // namespace
} // namespace mq::test
