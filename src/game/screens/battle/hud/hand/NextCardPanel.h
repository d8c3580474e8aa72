#pragma once

#include "game/screens/battle/hud/hand/BattleCardView.h"

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

/// The card that will enter the hand next, under its caption.
class NextCardPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    void renderState(const battle::WorldState& state);

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    Ref<BattleCardView> _card;
};

} // namespace mq::game
