#pragma once

#include "game/screens/battle/views/ICachedView.h"

namespace mq::display {
class TBFastArmature;
}

namespace mq::game {

/// The flash where a card was played. A spell and a refused play get none.
class SpawnView final : public CachedSprite {
public:
    void load(const battle::DeployEvent& event, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    bool isReadyToDie() const override { return true; }
    void prepareToDie(const battle::WorldState& state) override { update(state); }
    void clear() override {}

private:
    void hide() { setVisible(false); }

    Ref<display::TBFastArmature> _armature;
};

} // namespace mq::game
