// The two transitions into the ladder: from the main screen's arena picture, and back from a card's info.

#include "frameworks/gpu/StarSYS.h"
#include "game/data/CardData.h"
#include "game/lib/ArenaLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ViewArena/ArenaScreen.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/screens/cardInfo/CardInfoScreen.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "platform/gpu/Stage.h"
#include "tests/support/game/Journey.h"

namespace mq::test {
namespace {

using namespace game;

/// Where a piece stands and how it looks.
struct Pose {
    // Positions, scale and alpha are compared as exact doubles, so a tween that stops at 0.999
    // instead of 1 makes two poses differ.
    double x, y, scale, alpha;
    bool visible;

    bool operator==(const Pose&) const = default;
};

// Lets the test library print poses readably when a comparison fails. It stands in the same
// namespace as Pose so that the lookup by argument type finds it.
std::ostream& operator<<(std::ostream& out, const Pose& pose)
{
    return out << "(" << pose.x << ", " << pose.y << ", scale " << pose.scale << ", alpha " << pose.alpha
               << (pose.visible ? "" : ", hidden") << ")";
}

/// Visibility aside, for pieces that the ladder's culling shows and hides.
std::vector<Pose> posesOf(const std::vector<Ref<gpu::DisplayObject>>& pieces, bool withVisibility = true)
{
    // The poses keep the order of the pieces, since two lists are compared index by index. Without
    // visibility the flag is stored as true for each piece, so a hidden and a shown one compare
    // equal.
    std::vector<Pose> poses;
    for (const auto& piece : pieces)
        poses.push_back({piece->x(), piece->y(), piece->scale(), piece->alpha(), piece->visible() || !withVisibility});
    return poses;
}

// The tests record the poses of a screen at rest, run a transition there and back, and expect the
// same poses again. The piece lists are built anew for each reading, from whatever the screens
// hold at that moment.
class LadderTransitions : public Journey {
protected:
    static Ref<ArenasScreenUI> ladder()
    {
        return MainModeManager::instance()->screen(ScreenKind::Arena).as<ArenaScreen>()->ui();
    }
    static Ref<BattleChoiceUI> main()
    {
        return MainModeManager::instance()->screen(ScreenKind::BattleChoice).as<BattleChoiceScreen>()->ui();
    }
    static Ref<CardInfoScreenUI> cardInfo()
    {
        return MainModeManager::instance()->screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui();
    }
    static Ref<ViewArenaItem> item(int arenaId) { return ladder()->arenasPanel()->arenas().at(arenaId - 1); }

    // Covers the screen's own pieces and also the currency panel, settings button and tab buttons,
    // which belong to GameView and not to this screen.
    static std::vector<Ref<gpu::DisplayObject>> mainPieces()
    {
        // The Ref that main() returns is gone after this line, so the reference relies on the
        // screen holding its ui.
        const BattleChoiceUI& ui = *main();
        std::vector<Ref<gpu::DisplayObject>> pieces;
        pieces.push_back(ui.playButton());
        pieces.push_back(ui.userInfoPanel());
        pieces.push_back(ui.freeChestsPanel()->crownChest());
        pieces.push_back(ui.arenaNameTA()->display());
        pieces.push_back(ui.areanaImg());
        pieces.push_back(GameView::instance()->getCurrencyPanel());
        pieces.push_back(GameView::instance()->getSettingsButton());
        for (int slot = 0; slot < 4; ++slot)
            pieces.push_back(ui.chestsOpenPanel()->getChestAt(slot));
        for (int tab = 0; tab < 5; ++tab)
            pieces.push_back(GameView::instance()->getMainButtonsPanel()->getButtonContainer(tab));
        return pieces;
    }

    /// Without the picture, which the main screen holds while it shows.
    static std::vector<Ref<gpu::DisplayObject>> itemPieces(const ViewArenaItem& arena)
    {
        // The cards come last, so the fixed pieces keep their indices however many cards an arena
        // has.
        std::vector<Ref<gpu::DisplayObject>> pieces;
        pieces.push_back(arena.title());
        pieces.push_back(arena.rateItem());
        pieces.push_back(arena.arenaInfoPanel());
        pieces.push_back(arena.arenaNameTA()->display());
        pieces.push_back(arena.unlockTF()->display());
        for (const auto& card : arena.cardsPanel()->getCardsList())
            pieces.push_back(card);
        return pieces;
    }

    static std::vector<Ref<gpu::DisplayObject>> backPieces()
    {
        std::vector<Ref<gpu::DisplayObject>> pieces;
        pieces.push_back(ladder()->backButton());
        pieces.push_back(ladder()->backLabel()->display());
        return pieces;
    }

    static std::vector<Ref<gpu::DisplayObject>> cardInfoPieces()
    {
        const CardInfoScreenUI& ui = *cardInfo();
        std::vector<Ref<gpu::DisplayObject>> pieces;
        pieces.push_back(ui.cardItem());
        pieces.push_back(ui.cardDescription());
        pieces.push_back(ui.statsPanel());
        pieces.push_back(ui.bottomPanel());
        pieces.push_back(ui.backButton());
        pieces.push_back(ui.backLabel()->display());
        return pieces;
    }

    // True only when touches and the back button are both blocked. This is about input, not about
    // an arena being locked.
    static bool isLocked()
    {
        return !display::StarSYS::stage->touchable() && BackStackManager::instance()->isBlocked();
    }

    /// Some frames into the transition: only that item of the ladder shows, and nothing takes input.
    void expectHalfway(int arenaId)
    {
        // Has to fall inside the transition: once it is over, input is free again and the other
        // arenas show, and both checks below would fail.
        wait(150);
        EXPECT_TRUE(isLocked());
        for (const auto& other : ladder()->arenasPanel()->arenas())
            EXPECT_EQ(other->visible(), other->id() == arenaId) << other->id();
    }

    // Expects arena 3 to be the player's, so a test that uses it starts with a rate such as 420.
    void openLadder()
    {
        tap(main()->areanaImg());
        expectHalfway(3);
        saveScreenshot("ladder-arrival");
        waitForScreen(ScreenKind::Arena);
        waitUntilIdle();
    }
};

TEST_F(LadderTransitions, TheArenaPictureLeadsToTheLadderAndBackLeavingBothAsLaidOut)
{
    start([](server::Account& account) { account.rate = 420; });
    waitForScreen(ScreenKind::BattleChoice);
    waitUntilIdle();
    // Read only after the screen is idle, because a pose caught in motion could never be matched
    // later.
    const std::vector<Pose> mainAtRest = posesOf(mainPieces());
    // The ladder was laid out when the game started.
    const std::vector<Pose> itemAtRest = posesOf(itemPieces(*item(3)), false);

    openLadder();
    EXPECT_FALSE(isLocked());
    // The transition hid the other arenas, so each of them has to be shown again at its end.
    for (const auto& each : ladder()->arenasPanel()->arenas())
        EXPECT_TRUE(each->visible()) << each->id();
    EXPECT_FALSE(isShown(GameView::instance()->getCurrencyPanel()));
    EXPECT_FALSE(isShown(GameView::instance()->getMainButtonsPanel()));
    // The main screen has had this picture until now. It must be back in its item as the animated
    // picture, at the item's own place and at full scale and alpha; itemPieces leaves it out, so
    // it is checked here by itself.
    const auto picture = item(3)->getArenaImg();
    EXPECT_EQ(picture, item(3)->arenaAnimation());
    EXPECT_EQ(Point(picture->x(), picture->y()), Point(item(3)->arenaImgX(), item(3)->arenaImgY()));
    EXPECT_EQ(picture->scale(), 1);
    EXPECT_EQ(picture->alpha(), 1);
    EXPECT_EQ(posesOf(itemPieces(*item(3)), false), itemAtRest);
    // No earlier reading of these pieces exists, so scale and alpha are first checked against 1;
    // only then can the poses serve as the reference for the second round.
    const std::vector<Pose> backAtRest = posesOf(backPieces());
    for (const Pose& pose : backAtRest) {
        EXPECT_EQ(pose.scale, 1) << pose;
        EXPECT_EQ(pose.alpha, 1) << pose;
    }

    pressBack();
    wait(100);
    EXPECT_TRUE(isLocked());
    waitForScreen(ScreenKind::BattleChoice);
    waitUntilIdle();
    // Visibility counts here, so a piece that stays hidden after the return fails as well as one
    // that is displaced.
    EXPECT_EQ(posesOf(mainPieces()), mainAtRest);

    // Again, now that both screens have been seen once.
    openLadder();
    // A small offset left behind by the first round would show up here.
    EXPECT_EQ(posesOf(itemPieces(*item(3)), false), itemAtRest);
    EXPECT_EQ(posesOf(backPieces()), backAtRest);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    waitUntilIdle();
    EXPECT_EQ(posesOf(mainPieces()), mainAtRest);
    tapText(main()->arenaNameTA()->text());
}

TEST_F(LadderTransitions, ACardOfTheLadderOpensItsInfoAndComesBackToItsArena)
{
    start([](server::Account& account) { account.rate = 420; });
    tap(waitForScreen(ScreenKind::BattleChoice).as<BattleChoiceScreen>()->ui()->areanaImg());
    waitForScreen(ScreenKind::Arena);
    waitUntilIdle();
    // Visibility is included this time: the ladder is left and entered again at the same arena, so
    // the same pieces should show.
    const std::vector<Pose> itemAtRest = posesOf(itemPieces(*item(3)));
    const std::vector<Pose> backAtRest = posesOf(backPieces());

    tap(item(3)->cardsPanel()->getCardsList().at(1));
    // Leaving for the card's info also narrows the ladder to the one arena that holds the card.
    expectHalfway(3);
    waitForScreen(ScreenKind::CardInfo);
    waitUntilIdle();
    EXPECT_FALSE(isLocked());
    // The first reading of this screen, taken after its arrival, so scale and alpha are held
    // against 1 before it becomes the reference.
    const std::vector<Pose> infoAtRest = posesOf(cardInfoPieces());
    for (const Pose& pose : infoAtRest) {
        EXPECT_EQ(pose.scale, 1) << pose;
        EXPECT_EQ(pose.alpha, 1) << pose;
    }

    pressBack();
    // On the way back the ladder shows the card's arena alone, which here is also the player's.
    expectHalfway(3);
    saveScreenshot("ladder-from-card");
    waitForScreen(ScreenKind::Arena);
    waitUntilIdle();
    for (const auto& each : ladder()->arenasPanel()->arenas())
        EXPECT_TRUE(each->visible()) << each->id();
    EXPECT_EQ(posesOf(itemPieces(*item(3))), itemAtRest);
    EXPECT_EQ(posesOf(backPieces()), backAtRest);
    // The picture is not among itemPieces, so its fade is checked separately.
    EXPECT_EQ(item(3)->getArenaImg()->alpha(), 1);

    // Once more, now that both screens have been seen.
    tap(item(3)->cardsPanel()->getCardsList().at(1));
    waitForScreen(ScreenKind::CardInfo);
    waitUntilIdle();
    EXPECT_EQ(posesOf(cardInfoPieces()), infoAtRest);
}

TEST_F(LadderTransitions, ACardThatNoArenaUnlocksComesBackThroughTheLastArena)
{
    start([](server::Account& account) { account.rate = 420; });
    tap(waitForScreen(ScreenKind::BattleChoice).as<BattleChoiceScreen>()->ui()->areanaImg());
    waitForScreen(ScreenKind::Arena);
    waitUntilIdle();
    // Taken before the data is changed, to show at the end that the detour through another arena
    // leaves the player's item as it was.
    const std::vector<Pose> itemAtRest = posesOf(itemPieces(*item(3)));
    tap(item(3)->cardsPanel()->getCardsList().at(1));
    waitForScreen(ScreenKind::CardInfo);
    waitUntilIdle();

    // The card's arena leaves the game's data while its info shows.
    const int cardId = cardInfo()->cardItem()->cardData()->libId;
    // Removes the id from each arena's unlock list, so that a search for the card's arena finds
    // none. This has to happen before going back, while the info still shows.
    for (const auto& arena : ArenaLibrary::instance()->usualLlist())
        std::erase(arena->unlockIds, cardId);
    pressBack();
    // The last arena stands in for the card's, and the player's arena hides meanwhile.
    wait(150);
    EXPECT_TRUE(isLocked());
    // expectHalfway(3) would not fit here, since it wants arena 3 to be the one visible.
    EXPECT_FALSE(item(3)->visible());
    waitForScreen(ScreenKind::Arena);
    waitUntilIdle();
    EXPECT_FALSE(isLocked());
    for (const auto& each : ladder()->arenasPanel()->arenas())
        EXPECT_TRUE(each->visible()) << each->id();
    EXPECT_EQ(posesOf(itemPieces(*item(3))), itemAtRest);
}

} // namespace
} // namespace mq::test
