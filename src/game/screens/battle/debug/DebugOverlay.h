#pragma once

#include "frameworks/gpu/NativeSprite.h"

namespace mq::game {

struct RenderInfo;

/// Draws the field's obstacles, a grid, and where the fixed unit is heading. The release profile draws nothing.
class DebugOverlay final : public display::NativeSprite {
public:
    static inline bool disable = false;
    /// Redraws on two states of three instead of on one in forty.
    static inline bool freq = false;

    void load(Ref<const RenderInfo> renderInfo) { _renderInfo = std::move(renderInfo); }
    void renderState();
    void forceRender();

private:
    void init() override;
    void drawObstacles();
    void drawGrid();
    void drawTargets();

    Ref<const RenderInfo> _renderInfo;
    std::int64_t _stateCount = 0;
};

} // namespace mq::game
