#pragma once

#include "game/screens/battle/hud/mana/ManaSprite.h"

namespace mq::game {

/// The player's mana in a live battle, where a boss can freeze it.
class ManaPanel final : public ManaSprite {
public:
    /// The empty band at its top, which the hand may cover.
    static constexpr int HEADROOM = 35;

    void renderState(const battle::WorldState& state, const battle::GameLogic& logic);

    int baseHeight() const override { return HEADROOM + ROW_HEIGHT; }

private:
    void init() override;
};

} // namespace mq::game
