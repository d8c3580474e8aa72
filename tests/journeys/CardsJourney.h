#pragma once

#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/cardInfo/CardInfoScreen.h"
#include "game/screens/cards/CardsScreen.h"
#include "game/screens/cards/ui/MainCardsPanel.h"
#include "tests/journeys/Agreement.h"
#include "tests/support/game/Journey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mq::game {

/// A player in the first arena with two full decks, one short deck and a few more cards, on the cards tab.
class CardsJourney : public test::Journey {
protected:
    static inline const std::vector<int> FIRST_DECK{5, 6, 7, 8, 9, 11, 39, 40};
    static inline const std::vector<int> SECOND_DECK{10, 14, 29, 56, 5, 6, 7, 8};

    void openCards(const test::LocalServer::Change& change = {})
    {
        start([&](server::Account& account) {
            account.level = 4;
            account.gold = 100;
            account.cards.clear();
            for (const int id : {5, 6, 7, 8, 9, 11, 39, 40, 10, 14, 29, 56})
                account.cards[id] = {.count = 1};
            account.cards[5] = {.count = 7, .level = 2};
            account.decks = {FIRST_DECK, SECOND_DECK, {5, 0, 6, 0, 0, 0, 0, 0}};
            if (change)
                change(account);
        });
        tapTexture("imgs/ico_btn_04a_cards.png");
        waitForScreen(ScreenKind::Cards);
    }

    static Ref<CardData> card(int id) { return Player::instance()->cards.getCardByID(id); }
    static Ref<MainCardsPanel> list()
    {
        return navigation().screen(ScreenKind::Cards).as<CardsScreen>()->ui()->cardsPanel();
    }

    /// The first thing in which the client and the server differ, or "".
    std::string disagreement() const { return test::disagreementWithServer(account()); }

    static Ref<CardItem> tileIn(const Ref<CardSection>& section, int cardId)
    {
        for (const auto& tile : section->cards()) {
            if (tile->cardData()->libId == cardId)
                return tile;
        }
        return nullptr;
    }

    /// Once the requests in flight have been answered, the client's gold, crystals, cards and decks are the server's.
    void expectThePlayerAsTheServerHasHim()
    {
        for (int tries = 0; tries < 100 && !disagreement().empty(); ++tries)
            wait(100);
        EXPECT_EQ(disagreement(), "");
    }

    /// Taps the tile and lets its pop-up open.
    void select(const Ref<CardSection>& section, int cardId)
    {
        tap(tileIn(section, cardId));
        wait(300);
    }
};

} // namespace mq::game
