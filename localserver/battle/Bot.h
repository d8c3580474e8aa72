#pragma once

#include "game/logicServer/GameLogic.h"
#include "localserver/model/Random.h"

namespace mq::server {

/// Plays one side of a battle by the same rules as a player: it answers attacks, casts spells where they pay, and
/// saves up for pushes of its own. It looks at the field only about once a second and plans nothing.
class Bot {
public:
    struct Play {
        int cardId = 0;
        battle::Dot place;
    };

    Bot(std::string pid, int seed) : _pid(std::move(pid)), _random(seed) {}

    const std::string& pid() const { return _pid; }
    /// To be called before every step.
    std::optional<Play> think(const battle::GameLogic& logic);

private:
    std::string _pid;
    Random _random;
    double _nextLook = 0;
    /// The mana from which it attacks.
    double _attackMana = 8;
};

} // namespace mq::server
