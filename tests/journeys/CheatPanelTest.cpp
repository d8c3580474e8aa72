#include "game/screens/battle/ui/CheatPanel.h"
#include "game/model/LockStepManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/ui/SelectedPanel.h"
#include "game/windows/BattleFinishWindow.h"
#include "platform/runtime/Runtime.h"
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

    bool hasUpload() const
    {
        const auto uploads = local->options.stateFolder / "uploads";
        if (!std::filesystem::exists(uploads))
            return false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(uploads))
            if (entry.path().extension() == ".zip")
                return true;
        return false;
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
    const battle::Unit& tower = *shownState().gameState->buildings.at(0);
    const Point towerPixel = pixelAt(tower.x, tower.y);
    moveMouse(towerPixel);
    waitUntil([&] { return hud->selectedPanel()->visible(); }, "the selected unit's panel");
    tap(towerPixel);
    waitUntil([&] { return hud->fixedPanel()->visible(); }, "the fixed unit's panel");
    EXPECT_EQ(hud->fixedPanel()->values().at(0).substr(0, std::to_string(trunc32(tower.id)).size()),
              std::to_string(trunc32(tower.id)));
    saveScreenshot("cheat-panel-selected");

    tapText("SYNC REPORT!");
    waitUntil([&] { return hasUpload(); }, "the uploaded report");
    waitUntilIdle();
}

TEST_F(CheatPanelJourney, AnOrdinaryPlayerNeverSeesThePanel)
{
    start();
    startRatedBattle();
    openPanel();
    EXPECT_FALSE(panel()->visible());
    EXPECT_FALSE(BattleScreen::instance()->battleUI()->fixedPanel()->visible());
}

} // namespace
} // namespace mq::test
