#pragma once

#include "game/screens/battle/RenderInfo.h"

#include <optional>
#include <vector>

namespace mq::display {
class NativeSprite;
}

namespace mq::game {

/// The red area where the player cannot put troops and buildings. It shrinks on the side whose enemy tower has
/// fallen, and starts out hidden.
class ForbiddenZone final : public gpu::Sprite {
public:
    /// Cheap while the enemy's side towers are as they were.
    void update(const RenderInfo& renderInfo);
    /// Shows it as the last update found it.
    void show();
    /// The next update draws it anew.
    void invalidate();
    /// Hides it, and has the next update look at the towers anew.
    void reset();
    /// As reset(), and lets its pictures go: between battles they would hold megabytes that nothing shows, and the next
    /// battle draws them anew in a frame with time to spare.
    void letGo();

private:
    void init() override;
    void drawWaiting();
    void draw(std::vector<Point> corners);

    Ref<display::NativeSprite> _fill;
    Ref<display::NativeSprite> _border;
    /// Which of the field's outlines is shown; -1 for none.
    int _drawnCase = -1;
    /// Its corners in the view. Rollbacks ask for the same drawing again and again, and it is slow to rasterise.
    std::vector<Point> _corners;
    /// The corners that an update found while it was hidden, not drawn yet.
    std::optional<std::vector<Point>> _waiting;
};

} // namespace mq::game
