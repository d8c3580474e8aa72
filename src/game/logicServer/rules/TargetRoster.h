#pragma once

#include "game/logicServer/state/Unit.h"

#include <array>
#include <string_view>

namespace mq::battle {

class GameLogic;
struct UnitLibItem;

/// The units and buildings of a logic step with their kinds, in the order of the game state's lists, and for each
/// player those that the player does not own. Every fighter looks for enemies at every step; this spares it the allies
/// and the kind lookups. The game logic calls `invalidate` at each step and whenever a unit joins or leaves the lists,
/// so no entry outlives its unit.
class TargetRoster {
public:
    struct Entry {
        Unit* unit;
        const UnitLibItem* kind;
    };
    using Entries = std::vector<Entry>;

    void invalidate() { _isValid = false; }
    /// Those that the owner does not own; for an owner who is neither player, all of them.
    const Entries& enemiesOf(const GameLogic& logic, std::string_view owner);

private:
    void build(const GameLogic& logic);

    bool _isValid = false;
    Entries _all;
    std::array<Entries, 2> _notOwnedBy;
};

} // namespace mq::battle
