#pragma once

#include "game/GUI/windows/IWindow.h"

#include <map>

namespace mq::gpu {
class DisplayObject;
}

namespace mq::tween {
class Timeline;
}

namespace mq::game {

/// An effect that plays one timeline for each window, which must be an object of the GPU display list.
class TimelineWindowFX : public Object, public IWindowFX {
public:
    void animate(const Ref<IWindow>& window, const Handler<>& callback = {}) final;
    void finish(const Ref<IWindow>& window) final;

private:
    /// The window stands at its resting place.
    virtual void build(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& window) = 0;

    std::map<const IWindow*, Ref<tween::Timeline>> _running;
};

/// The window drops in from the top edge, growing a little beyond its size.
class BasicGpuOpenAnimation final : public TimelineWindowFX {
public:
    static const Ref<BasicGpuOpenAnimation>& getInstance();

private:
    void build(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& window) override;
};

/// The same way back. Afterwards the window has its size and opacity again, but not its place.
class BasicGpuCloseAnimation final : public TimelineWindowFX {
public:
    static const Ref<BasicGpuCloseAnimation>& getInstance();

private:
    void build(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& window) override;
};

} // namespace mq::game
