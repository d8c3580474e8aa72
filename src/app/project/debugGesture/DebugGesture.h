#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mq::app {

/// A press or a release. As a step of a gesture it holds the direction of the movement since the step before (-1 to 1
/// on each axis, y downwards) and the milliseconds since then; as a raw event, the stage position and the time.
struct GestureEvent {
    double x = -1;
    double y = -1;
    std::int64_t stamp = -1;
    bool isUp = false;

    /// How far what was performed is from this step, from 0 to 2. Timing within the slack costs nothing.
    double diff(const GestureEvent& recorded, double timeImportance, int timeSlack = 100) const;
    std::string toString() const;
};

/// A hidden rhythm of presses and releases.
struct DebugGesture {
    std::string name;
    /// The last step first.
    std::vector<GestureEvent> events;
    /// The limit of the mean error.
    double tolarateError = 1;
    /// The limit of each single error.
    double tolarateMaxError = 1;
    /// Also open under an enabled launch configuration.
    bool adminOnly = true;
    /// The events still to come before it can be recognised.
    int cooldown = 0;
};

} // namespace mq::app
