// The arena ladder: opened from the main screen, and its promotion and demotion after rated battles.

#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ViewArena/ArenaScreen.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/view/BackStackManager.h"
#include "game/windows/BattleFinishWindow.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::test {
namespace {

using namespace game;

class Ladder : public BattleJourney {
protected:
    static constexpr double SCROLL_TOP = 50;

    static Ref<ArenasScreenUI> ladder()
    {
        return MainModeManager::instance()->screen(ScreenKind::Arena).as<ArenaScreen>()->ui();
    }
    static Ref<ViewArenaItem> item(int arenaId) { return ladder()->arenasPanel()->arenas().at(arenaId - 1); }
    /// Where the item's top stands in the scroller's space.
    static double topOf(int arenaId) { return ladder()->arenasPanel()->y() + item(arenaId)->y(); }
    static bool isLocked(int arenaId)
    {
        const auto picture = item(arenaId)->getArenaImg();
        return picture && picture->filter() && picture != item(arenaId)->arenaAnimation();
    }
    static bool cardsIn(int arenaId, std::string_view layer)
    {
        for (const auto& card : item(arenaId)->cardsPanel()->getCardsList()) {
            const auto picture = card->getChildAt(0);
            if (!picture->renderLayer() || picture->renderLayer()->name() != layer)
                return false;
        }
        return true;
    }

    void openLadder()
    {
        const auto main = waitForScreen(ScreenKind::BattleChoice).as<BattleChoiceScreen>();
        tap(main->ui()->areanaImg());
        waitForScreen(ScreenKind::Arena);
        waitUntilIdle();
    }

    /// Fights a rated battle to its end and comes back to the menus through the result.
    void fightRatedBattle(bool playsCards)
    {
        startRatedBattle();
        const auto result = fightToTheEnd(playsCards);
        tapText(text("windows.battleFinish.okButton"), result);
    }
};

TEST_F(Ladder, OpensOnThePlayersArenaWithTheHigherOnesDarkened)
{
    start([](server::Account& account) { account.rate = 420; });
    openLadder();
    saveScreenshot("ladder");
    EXPECT_EQ(topOf(3), SCROLL_TOP);
    for (const int reached : {1, 2, 3}) {
        EXPECT_FALSE(isLocked(reached)) << reached;
        EXPECT_TRUE(cardsIn(reached, "Arena cards layer")) << reached;
    }
    for (const int higher : {4, 5, 6}) {
        EXPECT_TRUE(isLocked(higher)) << higher;
        EXPECT_TRUE(cardsIn(higher, "Filter Layer")) << higher;
    }
    EXPECT_TRUE(findText(text("urArena"), item(3)));
    EXPECT_FALSE(findText(text("urArena"), item(2)));
    EXPECT_FALSE(isShown(item(6)));

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
}

} // namespace
} // namespace mq::test
