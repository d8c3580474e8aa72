#include "game/logicServer/rules/TargetRoster.h"

#include "game/logicServer/GameLogic.h"

namespace mq::battle {

const TargetRoster::Entries& TargetRoster::enemiesOf(const GameLogic& logic, std::string_view owner)
{
    if (!_isValid)
        build(logic);
    const std::vector<std::string>& players = logic.worldState->players;
    for (std::size_t seat = 0; seat < _notOwnedBy.size(); ++seat) {
        if (players[seat] == owner)
            return _notOwnedBy[seat];
    }
    return _all;
}

void TargetRoster::build(const GameLogic& logic)
{
    _all.clear();
    for (Entries& entries : _notOwnedBy)
        entries.clear();
    const std::vector<std::string>& players = logic.worldState->players;
    logic.gameState->forEachUnitAndBuilding([&](const Ref<Unit>& unit) {
        const Entry entry{unit.get(), &logic.libByUnit(*unit)};
        _all.push_back(entry);
        for (std::size_t seat = 0; seat < _notOwnedBy.size(); ++seat) {
            if (unit->owner != players[seat])
                _notOwnedBy[seat].push_back(entry);
        }
    });
    _isValid = true;
}

} // namespace mq::battle
