/*
 * Turns an account into one side of a battle and writes that side out as records. Seat::of() takes
 * the player's figures and deck as they stand, evenWith() derives a weakened copy, and the two
 * record methods shape the same fields for a start state or a replay. Deck order is kept
 * throughout, as cards are matched and numbered by place.
 */
#include "localserver/battle/Seat.h"

#include "localserver/model/Lists.h"

#include <algorithm>

namespace mq::server {

Seat Seat::of(const Account& account)
{
    Seat seat{.uid = account.uid,
              .pid = account.pid,
              .isBot = account.isSimulated,
              .name = account.name,
              .level = account.level,
              .rate = account.rate,
              .clan = account.clan.id > 0 ? account.clanRecord() : Value()};
    for (const int cardId : account.deckCards())
        seat.cards.push_back({cardId, account.cards.at(cardId).level});
    return seat;
}

Seat Seat::evenWith(const Account& player) const
{
    const std::vector<Card> theirs = of(player).cards;
    Seat seat = *this;
    seat.level = std::min(level, player.level);
    // Cards are paired by place, not by id: levels 5 and 3 against 4 and 6 become 4 and 3. Places
    // beyond the shorter deck keep their level.
    for (std::size_t i = 0; i < std::min(cards.size(), theirs.size()); ++i)
        seat.cards[i].level = std::min(cards[i].level, theirs[i].level);
    return seat;
}

bool Seat::holds(double cardId) const
{
    return std::ranges::any_of(cards, [&](const Card& card) { return card.id == cardId; });
}

Value Seat::playerRecord() const
{
    const auto cardRecord = [](const Card& card) { return Value::object({{"id", card.id}, {"level", card.level}}); };
    Value record = Value::object(
        {{"id", pid}, {"name", name}, {"level", level}, {"rate", rate}, {"cards", listOf(cards, cardRecord)}});
    record.set("clanTitle", clan["title"]);
    record.set("clanIcon", clan["icon"]);
    record.set("abilities", abilities);
    return record;
}

Value Seat::replayRecord() const
{
    Value deck = Value::array();
    for (const Card& card : cards)
        deck.push(Value::object({{"cardId", card.id}, {"index", deck.size()}, {"level", card.level}}));
    Value record =
        Value::object({{"uid", uid}, {"pid", pid}, {"name", name}, {"level", level}, {"rate", rate}, {"cards", deck}});
    record.set("clan", clan);
    return record;
}

} // namespace mq::server
