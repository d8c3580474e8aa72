#pragma once

#include "game/gfx/StarMCPool.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// A chain of one repeated clip, stretched between two points. Its owner places, shows and hides it.
class BeamAnimation final : public gpu::Sprite {
public:
    /// One that is not constant hides itself after one length of its clip.
    void load(Ref<StarMCPool> pool, bool isConstant);
    /// Shows it again, with its segments that many milliseconds into their clip.
    void reset(int startOffset = 0);
    void update(int elapsed, Point from, Point to);
    /// Gives the segments back to the pool.
    void clear() { setSegmentCount(0); }
    /// The length of the clip, in seconds.
    double getAnimDuration() const { return _mcDuration; }

private:
    void setSegmentCount(int count);

    Ref<StarMCPool> _pool;
    std::vector<Ref<display::StarMC>> _anims;
    double _mcLength = 0;
    double _mcDuration = 0;
    bool _isConstant = false;
    int _playTime = 0;
};

} // namespace mq::game
