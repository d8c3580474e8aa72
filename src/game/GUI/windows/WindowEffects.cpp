/*
 * Moves windows in and out with tween timelines. animate() creates a timeline, lets the subclass
 * fill it in build(), and keeps it in _running until it completes; finish() takes a running one to
 * its end at once. Both effects are shared instances, so what belongs to a single window is kept
 * under that window's key. Their poses are computed from where the window stands, so it must be at
 * its resting place when animate() is called.
 */
#include "game/GUI/windows/WindowEffects.h"

#include "platform/gpu/DisplayObject.h"
#include "platform/tween/Timeline.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

constexpr double FLIGHT_TIME = 0.25;
constexpr double SETTLE_TIME = 0.1;

struct Pose {
    double scale;
    double alpha;
    Point position;
};

/// The three poses of a window that rests where it stands now.
struct Poses {
    explicit Poses(const Ref<gpu::DisplayObject>& window)
    {
        // It scales about its corner, so x makes up for that and the middle stays.
        const auto xAt = [&](double scale) { return window->x() + MeasureUtil::getWidth(window) * (1 - scale) / 2; };
        // A window 900 wide at x 100 is away at x 415 (100 + 900 * 0.7 / 2) and swollen at x 55
        // (100 - 45). The y is not made up for: away is the top edge, swollen is 10 below the
        // resting place.
        away = {0.3, 0, {xAt(0.3), 0}};
        swollen = {1.1, 1, {xAt(1.1), window->y() + 10}};
        resting = {1, 1, window->position()};
    }

    Pose away;
    Pose swollen;
    Pose resting;
};

void assume(gpu::DisplayObject& window, const Pose& pose)
{
    window.setScale(pose.scale);
    window.setAlpha(pose.alpha);
    window.setPosition(pose.position);
}

void moveTo(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& window, const Pose& pose, double seconds)
{
    // Starting at the timeline's present duration puts each step after the one before. On opening,
    // the flight runs from 0 to 0.25 and the settling from there to 0.35.
    timeline.to(window, seconds, timeline.duration())
        .scale(pose.scale)
        .alpha(pose.alpha)
        .x(pose.position.x)
        .y(pose.position.y);
}

} // namespace

void TimelineWindowFX::animate(const Ref<IWindow>& window, const Handler<>& callback)
{
    const auto timeline = create<tween::Timeline>();
    build(*timeline, window.as<gpu::DisplayObject>());
    // The entry goes before the callback runs, so a callback that starts another effect on the
    // same window does not lose the new entry. The raw pointer serves only as a key and is not
    // dereferenced.
    timeline->onComplete = {this, [this, key = window.get(), callback] {
                                _running.erase(key);
                                callback();
                            }};
    _running[window.get()] = timeline;
    timeline->play();
}

void TimelineWindowFX::finish(const Ref<IWindow>& window)
{
    // onComplete erases the map's reference, so the extra Ref keeps the timeline alive until
    // complete() returns. A window with no running effect is left alone.
    if (const auto found = _running.find(window.get()); found != _running.end())
        Ref(found->second)->complete();
}

const Ref<BasicGpuOpenAnimation>& BasicGpuOpenAnimation::getInstance()
{
    static const auto instance = create<BasicGpuOpenAnimation>();
    return instance;
}

void BasicGpuOpenAnimation::build(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& window)
{
    // The poses must be taken before assume() changes the position they are computed from.
    const Poses poses(window);
    assume(*window, poses.away);
    moveTo(timeline, window, poses.swollen, FLIGHT_TIME);
    moveTo(timeline, window, poses.resting, SETTLE_TIME);
}

const Ref<BasicGpuCloseAnimation>& BasicGpuCloseAnimation::getInstance()
{
    static const auto instance = create<BasicGpuCloseAnimation>();
    return instance;
}

void BasicGpuCloseAnimation::build(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& window)
{
    const Poses poses(window);
    moveTo(timeline, window, poses.swollen, SETTLE_TIME);
    moveTo(timeline, window, poses.away, FLIGHT_TIME);
    // Scale and opacity return so that the next opening measures the full width. The position
    // stays that of the away pose, so the window has to be placed again before it is reopened.
    const Pose restored{1, 1, poses.away.position};
    timeline.call({window, [view = window.get(), restored] { assume(*view, restored); }}, timeline.duration());
}

} // namespace mq::game
