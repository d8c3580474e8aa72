/*
 * Gives buildings a single body clip, attached at init, restarted on load and moved on by the
 * plain elapsed time. Subclasses that override these methods must call them to keep the body
 * running.
 */
#pragma once

#include "frameworks/gpu/MultiAtlasMC.h"
#include "game/screens/battle/animations/BaseUnitAnimation.h"

namespace mq::game {

/// A building that loops one clip, whatever its slow or haste.
class IdleAnimation : public BaseUnitAnimation {
public:
    explicit IdleAnimation(Ref<display::MultiAtlasMC> body) : _mc(std::move(body)) {}

    void update(const battle::Unit*, int elapsed) override { _mc->advanceTime(elapsed); }
    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) override
    {
        _mc->setColorTransform(transform);
    }
    void clear() override
    {
        BaseUnitAnimation::clear();
        // The clip is kept after clear, so a tint left on it would show at its next use.
        _mc->setColorTransform(std::nullopt);
    }

protected:
    void init() override { addChild(_mc); }
    void onLoad() override { _mc->setupPlayback("idle0"); }

    Ref<display::MultiAtlasMC> _mc;
};

} // namespace mq::game
