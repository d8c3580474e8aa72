#pragma once

#include "game/logicServer/WorldLogic.h"
#include "game/model/BattleType.h"
#include "game/screens/battle/ViewPort.h"
#include "platform/core/ReadAhead.h"
#include "platform/gpu/Sprite.h"

#include <algorithm>

namespace mq::game {

class IBattleInput;

/// What is shown now, and how. All views of one arena share it and read it anew at every update.
struct RenderInfo {
    /// Hides the debug drawings and panels, and the placeholders of units without an animation.
    static inline bool releaseProfile = true;

    Ref<ViewPort> viewPort;

    /// These four are empty until the first state; setState() keeps them together.
    Ref<battle::WorldState> state;
    Ref<battle::GameState> gameState;
    Ref<battle::WorldLogic> logic;
    Ref<battle::GameLogic> gameLogic;

    Ref<IBattleInput> input;

    /// The unit that an administrator points at, and the one fixed by a press.
    Ref<battle::Unit> selectedObject;
    Ref<battle::Unit> fixedObject;
    /// Those that the dragged card would affect, or that would attack it.
    battle::UnitList hightlightedUnits;

    /// The field view's layers, for the clips that an animation shows outside itself.
    Ref<gpu::Sprite> projectileLayer;
    Ref<gpu::Sprite> projectileLayerTop;
    Ref<gpu::Sprite> groundLayer;
    Ref<gpu::Sprite> unitLayer;
    Ref<gpu::Sprite> topLayer;

    /// None in a replay.
    std::optional<BattleType> battleType;

    /// The views note the objects that their updates read, each frame's walk in the order of the one before.
    ReadAhead reads;

    void setState(const Ref<battle::WorldState>& newState, const Ref<battle::WorldLogic>& newLogic)
    {
        state = newState;
        gameState = newState->gameState;
        logic = newLogic;
        gameLogic = Ref<battle::GameLogic>(newLogic, &newLogic->gameLogic);
    }

    double gameTime() const { return state->timeManager.gameTime; }
    bool isSelected(double unitId) const { return selectedObject && selectedObject->id == unitId; }
    bool isHighlighted(const battle::Unit& unit) const
    {
        return std::find(hightlightedUnits.begin(), hightlightedUnits.end(), &unit) != hightlightedUnits.end();
    }
};

} // namespace mq::game
