// The cards tab: its sections, the pop-up, placing a card and switching decks.

#include "frameworks/gpu/StarSYS.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/screens/cards/CardsManager.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "tests/journeys/CardsJourney.h"
#include "tests/support/Input.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// The panel helpers look the screen up again on each call, so they stay right after a test has
// left the cards tab and come back.
struct Cards : CardsJourney {
    static Ref<BattleDeckCardsPanel> deck() { return list()->battleDeckCardsPanel(); }
    static Ref<CollectionCardsPanel> collection() { return list()->collectionCardsPanel(); }
    static Ref<LockedCardsPanel> notFound() { return list()->lockedCardsPanel(); }
    static bool isMenuShown() { return isShown(GameView::instance()->getMainButtonsPanel()); }

    // Lists the ids in tile order. Empty places have no tile, so a deck stored as 5, 0, 6 reads as
    // 5, 6.
    static std::vector<int> idsIn(const Ref<CardSection>& section)
    {
        std::vector<int> ids;
        for (const auto& tile : section->cards())
            ids.push_back(tile->cardData()->libId);
        return ids;
    }

    // Checks that the deck has settled: no tile left over from a switch or a drag, and each one
    // fully visible on a grid of four columns. The sixth tile, slot 5, belongs at x 280, y 350.
    // Slots count tiles and not stored places, so a short deck has no gaps. It holds only while
    // the list is unscrolled, since tiles out of view have alpha 0.
    static void expectDeckAtRest()
    {
        EXPECT_EQ(deck()->cardsPanel()->numChildren(), std::ssize(deck()->cards()));
        for (int slot = 0; const auto& tile : deck()->cards()) {
            const int row = slot / 4;
            EXPECT_EQ(tile->bounds(), Rectangle(slot % 4 * 280, row * 350, 260, 326)) << "slot " << slot;
            EXPECT_EQ(tile->alpha(), 1);
            EXPECT_TRUE(tile->canUpdateAlpha());
            ++slot;
        }
    }

    // The search is limited to the deck buttons because the same digits also appear on the tiles
    // as costs and counts.
    void tapDeckButton(const std::string& number) { tapText(number, deck()->titlePanel()->buttonsCont()); }

    /// Returns the tile that waits for its place.
    Ref<CardItem> use(int cardId)
    {
        // Works only for a card in the collection and while the current deck is full. With room in
        // the deck, "Use" places the card at once and no panel appears to wait for.
        select(collection(), cardId);
        tapText("Use");
        return waitFor<UseCardPanel>()->card();
    }

    void scrollBy(double pixels)
    {
        // A positive distance moves the pointer up, which brings the lower sections into view: 650
        // drags from y 850 to y 200.
        drag({6, 850}, {6, 850 - pixels}, 4000);
        wait(1200);
    }
};

TEST_F(Cards, TheSectionsShowTheDeckTheCollectionAndWhereTheRestIsFound)
{
    openCards();
    EXPECT_EQ(idsIn(deck()), FIRST_DECK);
    // Twelve cards are owned and eight are in the first deck, which leaves these four. Their order
    // is checked too, and it is not that of the ids.
    EXPECT_THAT(idsIn(collection()), ElementsAre(56, 10, 14, 29));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"3.4", "12/45"}));
    EXPECT_THAT(shownTexts(tileIn(deck(), 5)), UnorderedElementsAre("3", "Level 2", "7", "/5"));
    EXPECT_TRUE(findText("?", tileIn(collection(), 56)));
    expectDeckAtRest();
    saveScreenshot("cards");

    scrollBy(650);
    saveScreenshot("cards-not-found");
    // Scrolled out of view, the deck's tiles are faded out completely.
    EXPECT_EQ(tileIn(deck(), 5)->alpha(), 0);
    EXPECT_THAT(shownTexts(tileIn(notFound(), 15)), ElementsAre("Not found yet"));
    EXPECT_THAT(shownTexts(tileIn(notFound(), 25)), ElementsAre("Unlocks in", "Challenge 2"));
    EXPECT_THAT(shownTexts(tileIn(notFound(), 13)), ElementsAre("Unlocks in", "Arena 2"));
    tap(tileIn(notFound(), 13));
    EXPECT_TRUE(findText("Reach Arena 2 to find this card"));
    wait(1200);
    tap(tileIn(notFound(), 25));
    EXPECT_TRUE(findText("Reach Challenge 2 to find this card"));
    wait(1200);

    // A change of the window's size must not throw the player back to the top of the list.
    const double scrolled = list()->y();
    resizeWindow(800, 1024);
    EXPECT_NEAR(list()->y(), scrolled, 1);

    // Unlike the two tiles above, which only give a hint, this one opens the info screen. The
    // player does not own the card, so there is nothing to upgrade.
    tap(tileIn(notFound(), 33));
    waitForScreen(ScreenKind::CardInfo);
    EXPECT_FALSE(findText("Upgrade"));
    pressBack();
    waitForScreen(ScreenKind::Cards);
    // Coming back from the info screen starts the list at its top again, not where it had been
    // scrolled to.
    EXPECT_EQ(list()->y(), 150);

    drag({400, 500}, {200, 500}, 100);
    waitForScreen(ScreenKind::BattleChoice);
}

TEST_F(Cards, ADraggedCardReplacesTheTileUnderIt)
{
    openCards();
    select(collection(), 10);
    saveScreenshot("cards-selected");
    // The pop-up lies inside the list, so both offsets add up to its place on screen. Its lower
    // edge, 494 further down, must not run under the menu.
    EXPECT_LE(list()->y() + list()->selectedCard()->y() + 494, GameView::instance()->getMainButtonsPanel()->y());
    tapText("Use");
    const auto held = waitFor<UseCardPanel>()->card();
    EXPECT_FALSE(isMenuShown());
    EXPECT_FALSE(isShown(collection()));
    saveScreenshot("cards-use");

    // Card 39 is in slot 6 counted from 0, so card 10 takes exactly that slot and 39 moves to the
    // collection.
    drag(held, centerOf(tileIn(deck(), 39)));
    EXPECT_THAT(idsIn(deck()), ElementsAre(5, 6, 7, 8, 9, 11, 10, 40));
    EXPECT_TRUE(isShown(tileIn(collection(), 39)));
    EXPECT_TRUE(isMenuShown());
    expectDeckAtRest();
    // The client shows the new deck at once, while the server learns of it by a request, so its
    // copy has to be waited for.
    waitUntil([&] { return account().decks[0][6] == 10; });
    wait(300);

    use(14);
    // A tap on a deck tile does the same as a drop on it: card 5 in slot 0 gives way to 14.
    tap(tileIn(deck(), 5));
    waitUntil([&] { return account().decks[0][0] == 14; });
    EXPECT_EQ(idsIn(deck()), account().decks[0]);
    expectThePlayerAsTheServerHasHim();
}

TEST_F(Cards, ThePopUpOfATileAtEitherEdgeStaysInsideTheWindow)
{
    openCards();
    const double windowWidth = display::StarSYS::stage->stageWidth();
    const auto expectInside = [&](const std::string& when) {
        const Rectangle drawn = list()->selectedCard()->getBounds(nullptr);
        EXPECT_GE(drawn.x, 0) << when;
        EXPECT_LE(drawn.right(), windowWidth) << when;
    };
    for (const Ref<CardSection>& section : {Ref<CardSection>(deck()), Ref<CardSection>(collection())}) {
        // The outermost columns of a row of four, where an enlarged card could cross the window's
        // edge. The collection has exactly four tiles here, so index 3 is its last.
        for (const std::size_t column : {0u, 3u}) {
            const std::string tile =
                (section == Ref<CardSection>(deck()) ? "deck column " : "collection column ") + std::to_string(column);
            // The show opens with the card enlarged over its tile.
            tap(section->cards().at(column));
            // Measured without a wait, to catch the pop-up while it is still at its opening size.
            expectInside(tile + ", opening");
            wait(300);
            expectInside(tile + ", shown");
            const Ref<SelectedCardPanel> popUp = list()->selectedCard();
            tap(popUp->content());
            // The next tile is tapped only once the pop-up is gone, as it might otherwise take the
            // tap.
            waitUntil([&] { return !isShown(popUp); }, "the pop-up to close");
        }
    }
}

TEST_F(Cards, EveryWayOutOfPlacingACardLeavesTheDeckAsItWas)
{
    openCards();
    // Run after each way out: the panel is gone, the menu is back, and the deck has its old cards
    // in their old places.
    const auto expectUnchanged = [&] {
        wait(100);
        EXPECT_FALSE(find<UseCardPanel>());
        EXPECT_TRUE(isMenuShown());
        EXPECT_EQ(idsIn(deck()), FIRST_DECK);
        expectDeckAtRest();
    };

    // First way out: a tap on the held card itself.
    tap(use(10));
    expectUnchanged();

    const auto held = use(10);
    // Second way out: a drop on the deck's description, where there is no tile to replace.
    drag(held, centerOf(deck()->descriptionPanel()));
    expectUnchanged();

    // The back key comes while the card is still held over a tile.
    const Point overTile = centerOf(tileIn(deck(), 6));
    pressMouse(centerOf(use(10)));
    wait(300);
    moveMouse(overTile);
    wait(100);
    // The enlarged tile proves that the card is held over a target, so letting go now would
    // replace card 6.
    EXPECT_DOUBLE_EQ(tileIn(deck(), 6)->scale(), 1.1);
    pressBack();
    expectUnchanged();
    // The mouse button is still down after the back key. Its late release over the tile must not
    // place the card after all.
    releaseMouse(overTile);
    expectUnchanged();
    // The back key ended only the placing and did not also leave the tab.
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Cards);
    EXPECT_EQ(account().decks[0], FIRST_DECK);
}

TEST_F(Cards, DecksSwitchWithAnAnimationOnlyWhileBothAreFull)
{
    openCards();
    tapDeckButton("2");
    wait(200);
    // Halfway through the switch the eight tiles of the old deck and the eight of the new one are
    // both in the panel.
    EXPECT_EQ(deck()->cardsPanel()->numChildren(), 16);
    saveScreenshot("cards-switch");
    // Two more switches while the first is still running: the last tap decides, and no tile of the
    // others may stay behind.
    tapDeckButton("1");
    tapDeckButton("2");
    wait(800);
    EXPECT_EQ(idsIn(deck()), SECOND_DECK);
    // Cards 5 to 8 are in both decks, so only the other four of the first deck return to the
    // collection.
    EXPECT_THAT(idsIn(collection()), UnorderedElementsAre(9, 11, 39, 40));
    expectDeckAtRest();
    // The server counts decks from 0, so button "2" is deck 1.
    EXPECT_EQ(account().currentDeck, 1);

    tapDeckButton("3");
    // Checked right after the tap, without a wait: a switch to a deck that is not full is finished
    // at once.
    EXPECT_THAT(idsIn(deck()), ElementsAre(5, 6));
    EXPECT_TRUE(findText("3", deck()->descriptionPanel()));
    expectDeckAtRest();

    select(collection(), 56);
    tapText("Use");
    EXPECT_FALSE(find<UseCardPanel>());
    // The deck was stored as 5, 0, 6, so the new card fills the gap at index 1 and stands between
    // the two.
    EXPECT_THAT(idsIn(deck()), ElementsAre(5, 56, 6));
    waitUntil([&] { return account().decks[2][1] == 56; });

    // While the deck has room, a card dropped on a tile takes the lowest empty slot and replaces nothing.
    navigation().gotoCardInfo(card(10), false);
    waitForScreen(ScreenKind::CardInfo);
    // Coming from the info screen, the panel opens even though the deck has room, unlike "Use" in
    // the collection above.
    tapText("Use");
    waitForScreen(ScreenKind::Cards);
    drag(waitFor<UseCardPanel>()->card(), centerOf(tileIn(deck(), 6)));
    EXPECT_THAT(idsIn(deck()), ElementsAre(5, 56, 6, 10));
    expectThePlayerAsTheServerHasHim();
    EXPECT_EQ(account().decks[2], std::vector({5, 56, 6, 10, 0, 0, 0, 0}));

    tapDeckButton("1");
    EXPECT_EQ(idsIn(deck()), FIRST_DECK);
    expectDeckAtRest();
    expectThePlayerAsTheServerHasHim();
}

TEST_F(Cards, TilesFollowTheirCopies)
{
    openCards();
    // Relies on the flame being the tile's last child.
    const auto flameOf = [](const Ref<CardItem>& tile) { return tile->children().back(); };
    // Having the copies is not enough for the flame: card 5 has 7 of 5 and shows none.
    EXPECT_FALSE(isShown(flameOf(tileIn(deck(), 5))));

    // Changed only in the client's data, to see that an existing tile follows it. One copy from
    // the start and one more make 2 of 2.
    card(6)->isNew = true;
    card(6)->count.add(1);
    const auto tile = tileIn(deck(), 6);
    EXPECT_THAT(shownTexts(tile), IsSupersetOf({"2", "/2", "New!"}));
    EXPECT_TRUE(isShown(flameOf(tile)));
    saveScreenshot("cards-ready");

    select(deck(), 6);
    // Opening the pop-up counts as having seen the card, which takes the mark off the tile.
    EXPECT_FALSE(card(6)->isNew);
    EXPECT_FALSE(findText("New!"));
    EXPECT_THAT(shownTexts(list()->selectedCard()), UnorderedElementsAre("3", "Bolt Sisters", "Upgrade", "10"));
    tap(list()->selectedCard()->content());
    EXPECT_FALSE(isShown(list()->selectedCard()));

    // A level one past the rarity's last. No copies are needed there, and 0 of 0 must not pass for
    // a full bar or light the flame.
    card(6)->level.setValue(std::ssize(card(6)->rarity->levels) + 1.0);
    card(6)->count.setValue(0);
    EXPECT_TRUE(findText("/0", tile));
    EXPECT_FALSE(findTexture("bg/pb_card_01_full_01.png", tile));
    EXPECT_FALSE(isShown(flameOf(tile)));
}

TEST_F(Cards, OddCollectionsStillShow)
{
    // Costs of 30 over eight cards average 3.75, shown as 3.8.
    openCards([](server::Account& account) {
        account.decks[1] = {8, 29, 9, 40, 5, 6, 7, 39};
        account.decks[2].assign(8, 0);
    });
    tapDeckButton("2");
    EXPECT_TRUE(findText("3.8", deck()->descriptionPanel()));
    tapDeckButton("3");
    // A deck without cards has no cost to average and no distance between tiles, and both read 0.
    EXPECT_TRUE(findText("0", deck()->descriptionPanel()));
    EXPECT_EQ(deck()->cardsXDistance(), 0);

    // The last cards are found during the run, and one of the deck is unlocked by no arena.
    tapDeckButton("1");
    EXPECT_TRUE(notFound()->titlePanel()->title()->display()->visible());
    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);
    // Marks the remaining cards as owned on the client alone. The tab is left and opened again
    // before its last section is checked for a hidden title.
    for (const auto& missing : Player::instance()->cards.othersCards())
        missing->playerHas = true;
    navigation().gotoCardsManagement();
    waitForScreen(ScreenKind::Cards);
    EXPECT_FALSE(notFound()->titlePanel()->title()->display()->visible());

    std::erase(ArenaLibrary::instance()->getItem(1)->unlocksCards, card(5));
    // Card 5 leads the first deck and must still be returned in front, although the first arena no
    // longer lists it.
    EXPECT_EQ(CardsManager().getCurrentDeckCards().front()->cardData(), card(5));
}

} // namespace
} // namespace mq::game
