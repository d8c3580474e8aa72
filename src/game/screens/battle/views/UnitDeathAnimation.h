#pragma once

#include "platform/gpu/DisplayObject.h"

namespace mq::battle {
struct UnitLibItem;
}

namespace mq::display {
class StarMC;
}

namespace mq::game {

class StarMCPool;

/// The blow that plays over a dying unit while the unit fades out under it.
class UnitDeathAnimation {
public:
    void load(Ref<gpu::DisplayObject> parentAnimation, std::string_view owner, const battle::UnitLibItem& kind);
    /// Takes battle milliseconds. False once the blow is over, however far the fade has come.
    bool update(int elapsed);
    /// Takes the blow off its parent and gives it back to its pool.
    void clear();
    Ref<gpu::DisplayObject> display() const;

private:
    Ref<gpu::DisplayObject> _parentAnimation;
    Ref<StarMCPool> _pool;
    Ref<display::StarMC> _mc;
    int _time = 0;
};

} // namespace mq::game
