/*
 * Plays one battle against a computer opponent through its on-screen controls: a card is dragged
 * out, another is tapped into place, the boss's warning is awaited, and the exit dialog is opened
 * and left. A play counts once the shown battle state names the card as the player's last one, not
 * when the mouse is released. The steps share a single battle, so their order matters.
 */
#include "game/module/MainGameManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/boss/PlayerAbilityMessagePanel.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/hand/UnitDoll.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/windows/ExitBattleWindow.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::test {
namespace {

using namespace game;

class BattleHud : public BattleJourney {
protected:
    // Mirrors the place through a field of 24 by 38 when the view is flipped, so that a test can
    // name one place for either side: (8, 24) becomes (16, 14).
    static Point pixelAt(double x, double y)
    {
        const BattleScreen& screen = *BattleScreen::instance();
        const Point place = screen.viewPort->isFlipped() ? Point{24 - x, 38 - y} : Point{x, y};
        return screen.commonLayer()->localToGlobal(screen.viewPort->logicToView(place.x, place.y));
    }
};

TEST_F(BattleHud, CardsArePlayedByDragAndByTapAndABossIsAnnounced)
{
    start([](server::Account& account) {
        account.level = 8;
        // The fourth opponent is the first with an ability.
        account.pve.bot = 3;
    });
    MainGameManager::instance()->startPvEBattle(BattleType::PVE_NEXT);
    waitForBattle();
    wait(1500);
    const Ref<BattleCardsPanel> hand = BattleScreen::instance()->battleUI()->cardsPanel();
    const Ref<BattleCardView> card = hand->cardItems()[0];
    const auto lastPlayed = [] { return shownState().gameState->requirePlayer(GameSYS::playerId).lastCard; };

    // Read before the release, because the same slot is read again below for the second card.
    const int dragged = card->currentCard();
    pressMouse(centerOf(card));
    moveMouse(pixelAt(8, 24));
    wait(300);
    EXPECT_TRUE(find<UnitDoll>());
    saveScreenshot("battle-drag");
    releaseMouse(pixelAt(8, 24));
    waitUntil([&] { return lastPlayed() == dragged; }, "the dragged card");

    // Passes in 40 steps of 250 ms.
    skip(10'000);
    const int tapped = card->currentCard();
    tap(card);
    tap(pixelAt(17, 24));
    waitUntil([&] { return lastPlayed() == tapped; }, "the tapped card");

    waitUntil([] { return static_cast<bool>(find<PlayerAbilityMessagePanel>()); }, "a warning");
    wait(500);
    saveScreenshot("battle-boss-warning");

    tapTexture("imgs/ico_btn_01c_close_01.png");
    const Ref<ExitBattleWindow> exit = waitFor<ExitBattleWindow>();
    // "Stay" and "OK" side by side read as one pair only in one size.
    const auto buttons = findAll<TextFieldButton>(exit);
    // The two indexed reads below need both buttons to exist.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->fontSize(), buttons[1]->fontSize());
    // Calls the handler directly instead of pressing a button; the open dialog has to close by
    // itself.
    BattleScreen::instance()->battleUI()->onLeaveBattle();
    waitUntil([] { return !find<ExitBattleWindow>(); }, "the exit dialog to close");
}

} // namespace
} // namespace mq::test
