#pragma once

namespace mq::battle {

class GameLogic;
class PlayerAbilityState;
struct PlayerData;
struct Unit;

/// The rules of one kind of player ability. Like an Ability, it holds nothing.
class PlayerAbility {
public:
    virtual void update(double /*dt*/, PlayerData&, PlayerAbilityState&, GameLogic&) const {}
    /// An attack has killed one of the player's own units or buildings.
    virtual void onUnitKilled(const Unit&, PlayerData&, PlayerAbilityState&, GameLogic&) const {}
};

const PlayerAbility& playerAbilityLogicByLibId(int libId);

} // namespace mq::battle
