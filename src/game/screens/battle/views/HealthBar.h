#pragma once

#include "game/screens/battle/views/ICachedView.h"

namespace mq::gpu {
class TextField;
}

namespace mq::game {

class ProgressBar;

/// What the bars of troops and of buildings share. A bar has no death: it goes with its unit.
class HealthBar : public CachedSprite {
public:
    double id = NaN;

    bool isReadyToDie() const final { return true; }
    void prepareToDie(const battle::WorldState&) final {}
    void clear() final {}

protected:
    /// The scale from which the parts of a bar grow in.
    static constexpr double START_SCALE = 0.1;

    /// An empty white label that takes the size of its text.
    static Ref<gpu::TextField> createLabel();

    /// Leaves the bar hidden, and the level in the team's colour. The health is the full health by the level.
    void loadBar(const battle::Unit& unit, const Ref<RenderInfo>& renderInfo);
    void setLevelColor(std::uint32_t color);

    Ref<RenderInfo> _renderInfo;
    Ref<ProgressBar> _healthBar;
    Ref<gpu::TextField> _levelTF;
    double _maxHealth = 0;
    /// The health that the bar shows: the bars of a crowd are updated in every frame, and most of them show a health
    /// that has not changed, many on a bar that is hidden.
    double _shownHealth = NaN;
    bool _currentPlayer = false;
    /// The bar has begun to grow in.
    bool _healthAnimCompleted = false;
};

} // namespace mq::game
