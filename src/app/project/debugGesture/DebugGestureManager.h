#pragma once

#include "app/project/debugGesture/DebugGesture.h"
#include "platform/core/Signal.h"

#include <array>

namespace mq::runtime {
class Stage;
struct MouseEvent;
} // namespace mq::runtime

namespace mq::app {

/// Watches every press and release on the stage for the gestures that open developer tools. Where on the screen a
/// gesture is made plays no part.
class DebugGestureManager final : public Object {
public:
    /// The manager made last, for as long as somebody owns it.
    static inline Weak<DebugGestureManager> instance;

    Signal1<const DebugGesture&> onGestureRecognized;
    std::vector<Ref<DebugGesture>> gestures;
    /// In stage pixels: a movement up to this counts as none, and one of twice this as a full step.
    double spatialTolerance = 50;
    double timeImportance = 0.4;

    void bind(runtime::Stage& stage);
    /// `events` are in the order they are performed in. Throws for a name that is taken, and for more than 30 steps.
    void addGesture(const std::string& name, const std::vector<GestureEvent>& events, const Handler<>& callback = {},
                    double tolarateError = 1, double tolarateMaxError = 1, bool adminOnly = true);

private:
    static constexpr std::size_t MAX_LENGTH = 30;

    void init() override { instance = this; }
    void record(const runtime::MouseEvent& event);
    double normalize(double movement) const;
    void recognize();
    bool matches(const DebugGesture& gesture) const;

    GestureEvent _lastEvent;
    /// The newest first.
    std::array<GestureEvent, MAX_LENGTH> _derivedEvents;
};

} // namespace mq::app
