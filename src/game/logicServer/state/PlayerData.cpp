/*
 * Keeps one player's deck, hand order, mana factors and ability states, and copies them. The mana
 * factors are a small list searched by key, since their order has to last through reading, writing
 * and copying. clone() makes a new player and copyFrom() writes over an existing one; after
 * either, no ability state is shared with the source.
 */
#include "game/logicServer/state/PlayerData.h"

#include "game/logicServer/FieldTable.h"

#include <algorithm>

namespace mq::battle {

template <> struct Codec<ManaRegenModifiers> {
    static void read(const Value& value, ManaRegenModifiers& modifiers)
    {
        // Nothing is cleared first, so keys that the value lacks keep their factors. The order of
        // the members becomes the order of multiplying for new keys.
        for (const auto& [key, factor] : value.members())
            modifiers.set(key, factor.toNumber());
    }
    static Value write(const ManaRegenModifiers& modifiers)
    {
        Value object = Value::object();
        for (const auto& [key, factor] : modifiers.entries())
            object.set(key, Codec<double>::write(factor));
        return object;
    }
};

void CardData::describe(FieldTable& table)
{
    table("id", id);
    table("level", level);
    table("weight", weight);
}

void ScheduledCommand::describe(FieldTable& table)
{
    table("cardId", cardId);
    table("manaPrice", manaPrice);
    table("x", x);
    table("y", y);
}

void ManaRegenModifiers::set(std::string_view key, double factor)
{
    // A known key keeps its place: after a = 2, b = 3 and then a = 1.5, the list is a, b and the
    // product 4.5.
    if (const auto entry = std::ranges::find(_entries, key, &Entry::key); entry != _entries.end())
        entry->factor = factor;
    else
        _entries.push_back({std::string(key), factor});
}

void ManaRegenModifiers::remove(std::string_view key)
{
    // A key that is removed and set again goes to the end of the order.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

bool ManaRegenModifiers::contains(std::string_view key) const
{
    return std::ranges::find(_entries, key, &Entry::key) != _entries.end();
}

double ManaRegenModifiers::product() const
{
    // Without entries the product is 1, which leaves the regeneration as it is.
    double result = 1;
    for (const Entry& entry : _entries)
        result *= entry.factor;
    return result;
}

const CardData* PlayerData::getCardById(double cardId) const
{
    const auto card = std::ranges::find(cards, cardId, &CardData::id);
    // Points into `cards`, so it must not be kept across a change to that list.
    return card == cards.end() ? nullptr : &*card;
}

const CardData& PlayerData::requireCard(double cardId) const
{
    const CardData* card = getCardById(cardId);
    if (!card)
        throw Error("Player " + id + " doesn't have card " + numberToString(cardId));
    return *card;
}

void PlayerData::dealCards(RandomInstance& random)
{
    // Ids already in the list stay and are mixed in: two there and a deck of eight make ten to
    // shuffle.
    for (const CardData& card : cards)
        nextCards.push_back(card.id);
    random.shuffle(nextCards);
}

Ref<PlayerData> PlayerData::clone() const
{
    Ref<PlayerData> copy = create<PlayerData>(*this);
    // The copied list still refers to the source's states; without this loop a change to one
    // player's ability would show in the other.
    for (Ref<PlayerAbilityState>& state : copy->abilities)
        state = state->clone().as<PlayerAbilityState>();
    return copy;
}

void PlayerData::copyFrom(const PlayerData& other)
{
    // At most the first four states are reused in place: of six abilities, the last two get new
    // states in any case.
    copyWithOwnStates(*this, other);
}

void PlayerData::describe(FieldTable& table)
{
    table("id", id);
    table("mana", mana);
    table("level", level);
    table("lastCard", lastCard);
    table("name", name);
    table("clanTitle", clanTitle);
    table("clanIcon", clanIcon);
    table("rate", rate);
    table("scheduledCommand", scheduledCommand);
    table("cards", cards);
    table("nextCards", nextCards);
    table("abilities", abilities);
    table("manaRegenModifiers", manaRegenModifiers);
}

} // namespace mq::battle
