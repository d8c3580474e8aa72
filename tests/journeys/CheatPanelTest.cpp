#include "game/screens/battle/ui/CheatPanel.h"
#include "game/GUI/windows/NativeAlertWindow.h"
#include "game/GameSYS.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/IBattleInput.h"
#include "game/model/LockStepManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/time/TimerPanel.h"
#include "game/screens/battle/ui/SelectedPanel.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/TutorialWindow.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/vector/Stage.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/Input.h"

namespace mq::test {
namespace {

using namespace game;

class CheatPanelJourney : public BattleJourney {
protected:
    static const Ref<CheatPanel>& panel() { return BattleScreen::instance()->battleUI()->cheatPanel(); }
    static double steps() { return shownState().timeManager.performedSteps; }
    static double gameTime() { return shownState().timeManager.gameTime; }

    void openPanel()
    {
        pressKey(runtime::Key::F2);
        wait(200);
    }

    static bool hasAlert(const std::string& text)
    {
        for (const Ref<vec::DisplayObject>& child : vec::Stage::instance().children())
            if (const auto alert = child.as<NativeAlertWindow>(); alert && alert->messageTA->text() == text)
                return true;
        return false;
    }

    /// The first upload whose name holds that part: the server prefixes the key with the sender and ends it with
    /// the extension.
    std::optional<std::filesystem::path> upload(const std::string& part) const
    {
        const auto uploads = local->options.stateFolder / "uploads";
        if (std::filesystem::exists(uploads))
            for (const auto& entry : std::filesystem::directory_iterator(uploads))
                if (entry.path().filename().string().find(part) != std::string::npos)
                    return entry.path();
        return {};
    }

    /// The pixel of that field point, as the player sees the field.
    static Point pixelAt(double x, double y)
    {
        const BattleScreen& screen = *BattleScreen::instance();
        return screen.commonLayer()->localToGlobal(screen.viewPort->logicToView(x, y));
    }
};

TEST_F(CheatPanelJourney, AnAdministratorPausesStepsRewindsAndCheats)
{
    startAsAdministrator();
    startRatedBattle();
    EXPECT_FALSE(panel()->visible());
    openPanel();
    ASSERT_TRUE(panel()->visible());
    wait(500);
    saveScreenshot("cheat-panel");
    // Open, it leaves in view what the battle shows of its course, and the hand to play.
    const BattleUI& hud = *BattleScreen::instance()->battleUI();
    // The panel's background: the buttons' bounds would count their glow, which shows only while pressed.
    const Rectangle shown = panel()->children().front()->getBounds(&hud);
    EXPECT_FALSE(shown.intersects(hud.scorePanel()->getBounds(&hud)));
    EXPECT_FALSE(shown.intersects(hud.timerPanel()->getBounds(&hud)));
    EXPECT_FALSE(shown.intersects(hud.cardsPanel()->getBounds(&hud)));

    tapText("1 st");
    wait(1000);
    const double paused = steps();
    wait(1000);
    EXPECT_EQ(steps(), paused);
    tapText("5 st");
    waitUntil([&] { return steps() == paused + 5; }, "five more steps");
    wait(1000);
    EXPECT_EQ(steps(), paused + 5);

    tapText("1x");
    waitUntil([&] { return steps() > paused + 20; }, "the battle to run again");
    skip(4000);
    tapText("mana");
    waitUntil([] { return shownState().gameState->unlimitedMana; }, "unlimited mana");

    const double before = gameTime();
    tapText("g 1");
    waitUntil([&] { return gameTime() < before; }, "a step back in time");
    EXPECT_GT(gameTime(), before - 3000);

    tapText("rewind 10");
    waitUntil([&] { return shownState().timeManager.gameTime < 3000; }, "the start of the battle");

    tapText("save");
    const Value saved = parseJson(runtime::clipboardText());
    EXPECT_EQ(CheatPanel::lastSave, saved);
    const double savedTime = saved["timeManager"]["gameTime"].toNumber();
    skip(4000);
    tapText("load last");
    waitUntil([&] { return gameTime() < savedTime + 2000; }, "the saved state");
    wait(500);
    EXPECT_GT(gameTime(), savedTime);

    tapText("copy save");
    waitUntil([&] { return upload("SAVE_").has_value(); }, "the saved state's upload");
    const Value uploaded = parseJson(asText(storage::readFile(*upload("SAVE_"))));
    EXPECT_TRUE(uploaded["players"].isArray());
    waitUntil([] { return hasAlert("Success = true"); }, "the alert");

    tapText("copy history");
    waitUntil([&] { return upload("SAVE_H_").has_value(); }, "the history");
    const std::vector<std::string> entries = codec::ZipArchive(storage::readFile(*upload("SAVE_H_"))).entryNames();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], "initial.txt");
    EXPECT_TRUE(entries[1].ends_with(".txt"));
    EXPECT_EQ(entries[2], "inputs.txt");
    EXPECT_EQ(entries[3], "log.txt");
    waitUntil([] { return hasAlert("Complete"); }, "the history's alert");

    // With a file where the uploads folder should be, the server can store nothing.
    const auto uploads = local->options.stateFolder / "uploads";
    std::filesystem::remove_all(uploads);
    storage::writeFile(uploads, {});
    allowError("Не получилось отправить данные");
    tapText("copy history");
    waitUntil([] { return hasAlert("Success = false"); }, "the failed history's alert");
    std::filesystem::remove(uploads);

    tapText("win");
    waitFor<BattleFinishWindow>();
}

TEST_F(CheatPanelJourney, AnAdministratorSelectsAUnitAndMakesASyncReport)
{
    startAsAdministrator();
    startRatedBattle();
    openPanel();
    tapText("select mode");
    EXPECT_TRUE(BattleScreen::instance()->selectModeOn());
    waitForText("deselect");

    const Ref<BattleUI> hud = BattleScreen::instance()->battleUI();
    // The own tower furthest to the left on screen, clear of the panel.
    Ref<battle::Unit> leftmost;
    for (const Ref<battle::Unit>& building : shownState().gameState->buildings)
        if (building->owner == GameSYS::playerId &&
            (!leftmost || pixelAt(building->x, building->y).x < pixelAt(leftmost->x, leftmost->y).x))
            leftmost = building;
    ASSERT_TRUE(leftmost);
    const battle::Unit& tower = *leftmost;
    const Point towerPixel = pixelAt(tower.x, tower.y);
    moveMouse(towerPixel);
    waitUntil([&] { return hud->selectedPanel()->visible(); }, "the selected unit's panel");
    tap(towerPixel);
    waitUntil([&] { return hud->fixedPanel()->visible(); }, "the fixed unit's panel");
    EXPECT_EQ(hud->fixedPanel()->values().at(0).substr(0, std::to_string(trunc32(tower.id)).size()),
              std::to_string(trunc32(tower.id)));
    saveScreenshot("cheat-panel-selected");

    // Dragged a cell's width to the right on screen, the tower follows when the drag ends.
    const double towerId = tower.id;
    const double startX = tower.x;
    const Point start = centerOf(findText("move"));
    const Point step = pixelAt(startX + 1, tower.y) - pixelAt(startX, tower.y);
    drag(start, start + step * 2);
    const auto moved = [&] { return shownState().gameState->buildingById(towerId); };
    waitUntil([&] { return moved() && std::abs(moved()->x - startX) > 1.5; }, "the moved tower");
    EXPECT_NEAR(std::abs(moved()->x - startX), 2, 0.3);

    tapText("kill");
    waitUntil([&] { return !hud->fixedPanel()->visible(); }, "the killed tower to leave the panel");
    EXPECT_FALSE(BattleScreen::instance()->renderInfo->fixedObject);

    tapText("SYNC REPORT!");
    waitUntil([&] { return upload("sync_report").has_value(); }, "the uploaded report");
    waitUntilIdle();
}

TEST_F(CheatPanelJourney, InTheTutorialTheSwitchesComeBackAndALoadedStateIsDrawn)
{
    const Device newcomer = local.newDevice();
    local.makeAdministrator(newcomer);
    local.restart();
    startOn(newcomer);
    tapText(text("windows.tutorial.closeBtn"), waitFor<TutorialWindow>());
    wait(1000);
    // The tutorial's battle stands until the first card is played.
    playCard();
    wait(500);
    openPanel();
    ASSERT_TRUE(panel()->visible());

    // The tutorial has no server to answer: its own input calls back, or the switch would stay disabled.
    tapText("fix hands");
    waitUntil([] { return shownState().gameState->handsAreFixed; }, "fixed hands");
    tapText("fix hands");
    waitUntil([] { return !shownState().gameState->handsAreFixed; }, "the hands free again");

    // A release away from the button saves all the same.
    const Value before = CheatPanel::lastSave;
    const Point save = centerOf(findText("save"));
    pressMouse(save);
    wait(100);
    moveMouse({40, 300});
    releaseMouse({40, 300});
    wait(100);
    ASSERT_NE(CheatPanel::lastSave, before);
    const double savedTime = CheatPanel::lastSave["timeManager"]["gameTime"].toNumber();
    skip(3000);
    tapText("load last");
    waitUntil([&] { return gameTime() < savedTime + 1000; }, "the saved state");
    // Drawn again once the state is in: the battle goes on from it on screen.
    waitUntil([&] { return gameTime() > savedTime + 1000; }, "the battle to go on from the saved state");
}

TEST_F(CheatPanelJourney, AnOrdinaryPlayerNeverSeesThePanel)
{
    start();
    startRatedBattle();
    openPanel();
    EXPECT_FALSE(panel()->visible());
    // Its controls are made when it is first shown, so that they cost the battles of an ordinary player nothing.
    EXPECT_TRUE(panel()->children().empty());
    EXPECT_FALSE(BattleScreen::instance()->battleUI()->fixedPanel()->visible());

    // Were the cheat sent all the same, the server would not carry it out.
    allowError("The command is for administrators");
    BattleScreen::instance()->getInput()->pushInput(create<battle::CheatCommand>(battle::CheatCommand::MANA));
    wait(2000);
    EXPECT_FALSE(serversBattle()->match.stateRecord()["gameState"]["unlimitedMana"].truthy());
    EXPECT_FALSE(shownState().gameState->unlimitedMana);
}

} // namespace
} // namespace mq::test
