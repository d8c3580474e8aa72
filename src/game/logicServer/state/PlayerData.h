#pragma once

#include "game/logicServer/math/RandomInstance.h"
#include "game/logicServer/state/PlayerAbilityStates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::battle {

/// A card of a battle deck.
struct CardData {
    /// The card library id.
    double id = NaN;
    double level = NaN;
    /// Its chance to become the next card: the number of plays that it has waited for.
    double weight = 0;

    void describe(FieldTable& table);
};

/// A card play that waits for mana.
struct ScheduledCommand {
    double cardId = NaN;
    double manaPrice = NaN;
    /// The point asked for, before snapping.
    double x = NaN;
    double y = NaN;

    void describe(FieldTable& table);
};

/// Named factors of a player's mana regeneration. They stay in the order in which they were first set, because the
/// order of multiplying shows in the last bit.
class ManaRegenModifiers {
public:
    struct Entry {
        std::string key;
        double factor;
    };

    void set(std::string_view key, double factor);
    void remove(std::string_view key);
    bool contains(std::string_view key) const;
    double product() const;
    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

/// One of the two players of a battle.
struct PlayerData {
    /// The first entries of `nextCards` are the hand; the one after them is the next card.
    static constexpr std::size_t HAND_SIZE = 4;

    std::string id;
    /// The level of the player's towers.
    double level = NaN;
    double mana = NaN;
    ManaRegenModifiers manaRegenModifiers;

    std::vector<CardData> cards;
    /// Card ids: the hand, the next card, then what is left of the first shuffle.
    std::vector<double> nextCards;
    /// The last card played that was no clone card; -1 before the first.
    double lastCard = -1;
    std::optional<ScheduledCommand> scheduledCommand;
    std::vector<Ref<PlayerAbilityState>> abilities;

    /// Shown to the players; no rule reads them.
    std::optional<std::string> name;
    std::optional<std::string> clanTitle;
    int clanIcon = 0;
    double rate = NaN;

    /// The first card of the deck with that id, or null.
    const CardData* getCardById(double cardId) const;
    /// Throws when the deck has no such card.
    const CardData& requireCard(double cardId) const;
    /// Appends the whole deck to `nextCards` and shuffles that list.
    void dealCards(RandomInstance& random);

    /// A copy with ability states of its own.
    Ref<PlayerData> clone() const;
    /// Makes this player such a copy of the other, in the memory that it already has.
    void copyFrom(const PlayerData& other);
    void describe(FieldTable& table);
};

} // namespace mq::battle
