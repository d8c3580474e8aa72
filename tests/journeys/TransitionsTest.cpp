// The choreographed transitions between the main screen, the search and the battle, and between the cards and a
// card's info: each gives the screens back as they stand without it.

#include "frameworks/skeletal/TBArmature.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/hand/NextCardPanel.h"
#include "game/screens/battle/hud/mana/ManaPanel.h"
#include "game/screens/battle/hud/time/TimerPanel.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/ButtonsPanels.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/screens/battleSearch/BattleSearchScreen.h"
#include "game/screens/cards/ui/BattleDeckCardsPanel.h"
#include "game/screens/cards/ui/CollectionCardsPanel.h"
#include "game/screens/cards/ui/LockedCardsPanel.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/CardsJourney.h"
#include "tests/journeys/PieceStates.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

struct Transitions : CardsJourney {
    static const GameView& view() { return *GameView::instance(); }

    static NamedPieces sharedPanels()
    {
        NamedPieces named{{"purse", view().getCurrencyPanel()}, {"settings", view().getSettingsButton()}};
        for (int group = MainButtonsPanel::MARKET; group <= MainButtonsPanel::PVP; ++group)
            named.emplace_back("menu group", view().getMainButtonsPanel()->getButtonContainer(group));
        return named;
    }

    static NamedPieces mainPieces()
    {
        const auto& ui = *navigation().screen(ScreenKind::BattleChoice).as<BattleChoiceScreen>()->ui();
        NamedPieces named{{"arena", ui.areanaImg()},
                          {"arena name", ui.arenaNameTA()->display()},
                          {"battle", ui.playButton()},
                          {"player", ui.userInfoPanel()},
                          {"free chest", ui.freeChestsPanel()->freeChest()},
                          {"crown chest", ui.freeChestsPanel()->crownChest()},
                          {"achievements", ui.leftButtonsPanel()->achievementsBtn()},
                          {"fire", ui.leftButtonsPanel()->fire()},
                          {"journal", ui.leftButtonsPanel()->messageBtn()},
                          {"top", ui.leftButtonsPanel()->topBtn()},
                          {"replays", ui.rightButtonsPanel()->replayBtn()},
                          {"training", ui.rightButtonsPanel()->cardsGotBtn()},
                          {"spare", ui.rightButtonsPanel()->friendsBtn()}};
        for (int slot = 0; slot < 4; ++slot)
            named.emplace_back("chest", ui.chestsOpenPanel()->getChestAt(slot));
        for (auto& panel : sharedPanels())
            named.push_back(std::move(panel));
        return named;
    }

    static NamedPieces searchPieces()
    {
        const auto& ui = *navigation().screen(ScreenKind::BattleSearch).as<BattleSearchScreen>()->ui();
        return {{"arena", ui.areanaImg()},
                {"arena name", ui.arenaNameTA()->display()},
                {"cancel", ui.cancelButton()},
                {"top", ui.topBG()},
                {"bottom", ui.botBG()},
                {"state", ui.stateContainer()},
                {"searching", ui.stateTF()->display()},
                {"magnifier", ui.arm()->display()},
                {"estimate", ui.whieLine()},
                {"tip title", ui.tipTitleTF()},
                {"tip", ui.tipTextTF()}};
    }

    static NamedPieces cardsPieces()
    {
        const MainCardsPanel& panel = *list();
        const BattleDeckCardsPanel& deck = *panel.battleDeckCardsPanel();
        const auto& collection = *panel.collectionCardsPanel()->titlePanel();
        NamedPieces named{{"deck title", deck.titlePanel()->titleCont()},
                          {"deck buttons", deck.titlePanel()->buttonsCont()},
                          {"average", deck.descriptionPanel()},
                          {"deck", deck.bg()},
                          {"collection title", collection.titleCont()},
                          {"count", collection.countCont()},
                          {"description", collection.description()},
                          {"not found", panel.lockedCardsPanel()->titlePanel()->title()->display()}};
        for (const CardSection* section : {static_cast<const CardSection*>(&deck),
                                           static_cast<const CardSection*>(panel.collectionCardsPanel().get()),
                                           static_cast<const CardSection*>(panel.lockedCardsPanel().get())}) {
            for (const auto& tile : section->cards())
                named.emplace_back("tile", tile);
        }
        for (int group = MainButtonsPanel::MARKET; group <= MainButtonsPanel::PVP; ++group)
            named.emplace_back("menu group", view().getMainButtonsPanel()->getButtonContainer(group));
        return named;
    }

    static NamedPieces cardInfoPieces()
    {
        const auto& ui = *navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui();
        return {{"description", ui.cardDescription()},
                {"stats", ui.statsPanel()},
                {"bottom", ui.bottomPanel()},
                {"back", ui.backButton()},
                {"back label", ui.backLabel()->display()},
                {"upgrade show", ui.levelUpContainerUI()},
                {"card", ui.cardItem()},
                {"card effect", ui.cardArmature()->display()}};
    }

    /// From the tap to the end of the switch, in milliseconds of the game's clock.
    int switchTime(const std::function<void()>& gesture)
    {
        const std::int64_t begin = runtime::getTimer();
        gesture();
        waitUntil([] { return !view().isSwitching(); }, "the switch to end");
        return static_cast<int>(runtime::getTimer() - begin);
    }
};

TEST_F(Transitions, TheSearchArrivesAndLeavesInWavesAndGivesTheMainScreenBack)
{
    start();
    // The search waits, so that the way back stays open.
    local->api.latency = [](const Value& message, double& delay) {
        if (message["api"].toString() == "battle.search")
            delay = 600'000;
    };
    const auto mainLaidOut = statesOf(mainPieces());

    tapText("Battle!");
    wait(300);
    saveScreenshot("search-transition");
    waitForScreen(ScreenKind::BattleSearch);
    const auto searchAfter = statesOf(searchPieces());
    EXPECT_FALSE(isShown(view().getMainButtonsPanel()));
    EXPECT_FALSE(isShown(view().getCurrencyPanel()));
    EXPECT_FALSE(isShown(view().getSettingsButton()));

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_EQ(statesOf(mainPieces()), mainLaidOut);
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));

    // Steps follow the speed setting, while rises, flights and arrivals keep their length. The search's arrival ends
    // with the tip text, 48 steps of 17 ms and 50 ms, or with the searching label, 27 steps, 50 ms and 260 ms.
    const auto arrival = [](double factor) { return std::max(48 * 17 * factor, 27 * 17 * factor + 260) + 50; };
    std::map<double, int> times;
    for (const double speedFactor : {1.0, 0.5, 0.01}) {
        ControlLibrary::instance()->screenAnimationSpeedCoef = speedFactor;
        times[speedFactor] = switchTime([&] { tapText("Battle!"); });
        pressBack();
        waitForScreen(ScreenKind::BattleChoice);
        EXPECT_EQ(statesOf(mainPieces()), mainLaidOut) << "at the speed factor " << speedFactor;
    }
    ControlLibrary::instance()->screenAnimationSpeedCoef = 1;
    EXPECT_NEAR(times[1] - times[0.5], arrival(1) - arrival(0.5), 25);
    EXPECT_NEAR(times[1] - times[0.01], arrival(1) - arrival(0.01), 25);

    // Opened by the plain slide from another tab, the search looks as it did after its own transition.
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
    navigation().goToBattleSearch();
    waitForScreen(ScreenKind::BattleSearch);
    EXPECT_EQ(statesOf(searchPieces()), searchAfter);
}

TEST_F(Transitions, AnArenaWithoutAPictureStillGoesToTheSearchAndBack)
{
    start();
    local->api.latency = [](const Value& message, double& delay) {
        if (message["api"].toString() == "battle.search")
            delay = 600'000;
    };
    Player::instance()->rate.arena()->uiAnim = nullptr;
    tapText("Battle!");
    waitForScreen(ScreenKind::BattleSearch);
    EXPECT_FALSE(navigation().screen(ScreenKind::BattleSearch).as<BattleSearchScreen>()->ui()->areanaImg());
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));
}

TEST_F(Transitions, AFoundBattleOpensWithItsBannersAndLeavesNoneOfThem)
{
    start();
    tapText("Battle!");
    waitUntil([] { return currentScreen()->kind() == ScreenKind::Battle; }, "the battle");
    const auto screen = BattleScreen::instance();
    const auto hud = screen->battleUI();
    wait(750);
    EXPECT_TRUE(findText(text("battle.attacker")));
    EXPECT_TRUE(findText(account().name));
    saveScreenshot("battle-transition");
    waitUntilIdle();
    EXPECT_FALSE(findText(text("battle.attacker")));
    EXPECT_FALSE(findText(text("battle.fight")));

    const NamedPieces pieces{{"arena", screen->commonLayer()}, {"hand", hud->cardsPanel()},
                             {"mana", hud->manaPanel()},       {"chat", hud->chatButton()},
                             {"next", hud->nextCardPanel()},   {"timer", hud->timerPanel()},
                             {"score", hud->scorePanel()},     {"opponent", hud->opponentPanel()}};
    const auto after = statesOf(pieces);
    const int children = screen->numChildren() + hud->numChildren();
    screen->onResize(view().baseWidth(), view().baseHeight());
    EXPECT_EQ(statesOf(pieces), after);
    for (const auto& piece : after) {
        EXPECT_EQ(piece.alpha, 1) << piece;
        EXPECT_TRUE(piece.visible) << piece;
    }
    EXPECT_EQ(screen->numChildren() + hud->numChildren(), children);
}

TEST_F(Transitions, ACardsInfoComesAndGoesAsItLooksWithoutTheTransition)
{
    openCards();
    const auto cardsLaidOut = statesOf(cardsPieces());
    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);
    navigation().gotoCardInfo(card(6));
    waitForScreen(ScreenKind::CardInfo);
    const auto cardInfoLaidOut = statesOf(cardInfoPieces());
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
    ASSERT_EQ(statesOf(cardsPieces()), cardsLaidOut);

    select(list()->battleDeckCardsPanel(), 6);
    tapText("Info");
    wait(350);
    saveScreenshot("card-info-transition");
    waitForScreen(ScreenKind::CardInfo);
    EXPECT_EQ(statesOf(cardInfoPieces()), cardInfoLaidOut);
    EXPECT_FALSE(isShown(view().getMainButtonsPanel()));

    // On the way back the menu grows back into its place.
    pressBack();
    wait(300);
    EXPECT_TRUE(view().isSwitching());
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(statesOf(cardsPieces()), cardsLaidOut);
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));
}

TEST_F(Transitions, ADeckWithGapsStillLeavesAndComesBack)
{
    openCards([](server::Account& account) { account.decks[0] = {5, 0, 6, 0, 0, 0, 0, 0}; });
    const auto cardsLaidOut = statesOf(cardsPieces());
    navigation().gotoCardInfo(card(6));
    waitForScreen(ScreenKind::CardInfo);
    pressBack();
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(statesOf(cardsPieces()), cardsLaidOut);
}

} // namespace
} // namespace mq::game
