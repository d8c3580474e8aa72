/*
 * Turns raw presses and releases into relative steps and compares the latest ones with the
 * registered gestures. Each event enters through record, which puts its step at the front of a
 * fixed history and lowers the cooldowns, and then goes on to recognize and matches. History and
 * stored gestures both run from the newest step to the oldest, so equal indexes belong together.
 */
#include "app/project/debugGesture/DebugGestureManager.h"

#include "app/AppSYS.h"
#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "root/LaunchConfig.h"

namespace mq::app {

void DebugGestureManager::bind(runtime::Stage& stage)
{
    stage.onMouseDown.addHandlerIfNotExists({this, &DebugGestureManager::record});
    stage.onMouseUp.addHandlerIfNotExists({this, &DebugGestureManager::record});
}

void DebugGestureManager::addGesture(const std::string& name, const std::vector<GestureEvent>& events,
                                     const Handler<>& callback, double tolarateError, double tolarateMaxError,
                                     bool adminOnly)
{
    if (std::ranges::any_of(gestures, [&](const Ref<DebugGesture>& gesture) { return gesture->name == name; }))
        throw Error("This gesture already exists: " + name);
    // The history holds no more steps than this, and matches would read past its end.
    if (events.size() > MAX_LENGTH)
        throw Error("This gesture is too long: " + name);

    // The cooldown starts at the full length, so a new gesture is not compared until enough events
    // have come in to cover all its steps.
    gestures.push_back(create<DebugGesture>(DebugGesture{.name = name,
                                                         .events = {events.rbegin(), events.rend()},
                                                         .tolarateError = tolarateError,
                                                         .tolarateMaxError = tolarateMaxError,
                                                         .adminOnly = adminOnly,
                                                         .cooldown = static_cast<int>(events.size())}));
    if (callback) {
        // The signal goes out for whichever gesture was recognised, so the handler picks its own
        // by name; this is why names must be unique.
        onGestureRecognized.addHandler(unowned([name, callback](const DebugGesture& gesture) {
            if (gesture.name == name)
                callback();
        }));
    }
}

void DebugGestureManager::record(const runtime::MouseEvent& event)
{
    const GestureEvent now{event.position.x, event.position.y, runtime::getTimer(),
                           event.type == runtime::MouseEvent::Type::Up};
    const GestureEvent before = std::exchange(_lastEvent, now);
    // The oldest step drops off the end, and the freed front slot takes the new one.
    std::shift_right(_derivedEvents.begin(), _derivedEvents.end(), 1);
    _derivedEvents.front() = {normalize(now.x - before.x), normalize(now.y - before.y), now.stamp - before.stamp,
                              now.isUp};

    for (const Ref<DebugGesture>& gesture : gestures)
        gesture->cooldown = std::max(0, gesture->cooldown - 1);
    recognize();
}

double DebugGestureManager::normalize(double movement) const
{
    const double excess = std::max(0.0, std::abs(movement) - spatialTolerance);
    // With a tolerance of 50, a movement of -50 counts as 0, one of -80 as -0.6 and one of -100 as
    // -1.
    return std::copysign(excess < spatialTolerance ? excess / spatialTolerance : 1, movement);
}

void DebugGestureManager::recognize()
{
    const bool isDeveloper = AppSYS::adminMode || LaunchConfig::instance().enabled();
    // A copy: a callback may register another gesture.
    for (const Ref<DebugGesture>& gesture : std::vector(gestures)) {
        if (gesture->cooldown > 0 || (gesture->adminOnly && !isDeveloper) || !matches(*gesture))
            continue;
        // Set before the signal goes out, so the steps just matched cannot count towards the same
        // gesture again.
        gesture->cooldown = static_cast<int>(gesture->events.size());
        onGestureRecognized.send(*gesture);
    }
}

bool DebugGestureManager::matches(const DebugGesture& gesture) const
{
    double sumError = 0;
    for (std::size_t age = 0; age < gesture.events.size(); ++age) {
        const double error = gesture.events[age].diff(_derivedEvents[age], timeImportance);
        sumError += error;
        // Errors are never negative, so a partial sum that is already too high for the full length
        // cannot recover. With 11 steps and a mean limit of 0.5, the sum may reach 5.5.
        if (error > gesture.tolarateMaxError ||
            sumError / static_cast<double>(gesture.events.size()) > gesture.tolarateError)
            return false;
    }
    return true;
}

} // namespace mq::app
