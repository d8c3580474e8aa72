/*
 * Moves the content one frame at a time, following the finger while it is down and coasting
 * afterwards. startUserMove() records where finger and content began, updateUserMove() places the
 * content and measures a speed, stopUserMove() notes where an ease back would begin, and
 * updateFling() then spends that speed. Each axis has its own state; the shared `_complete` keeps
 * the start hook from running again during an animation.
 */
#include "game/uiComponents/scroll/TBBaseScroller.h"

#include "platform/core/Error.h"
#include "util/MathUtil.h"
#include "util/layout/LayoutObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mq::game {

namespace {

constexpr double OVER_BOUND_FRICTION = 0.15;
constexpr int EASE_BACK_FRAMES = 20;

} // namespace

TBBaseScroller::TBBaseScroller(Ref<Layoutable> content, const std::optional<Rectangle>& area,
                               TBScrollOrientation orientation)
    : _content(std::move(content)), _orientation(orientation)
{
    if (!_content)
        throw Error("content не может быть null");
    bound = area ? *area : Rectangle{_content->x(), _content->y(), _content->width(), _content->height()};
    refresh();
}

void TBBaseScroller::refresh()
{
    const LayoutBox size = *_content;
    _x.max = leftBound();
    // Content 1000 wide in a bound of 400 at x 0 ranges from -600 to 0. For shorter content min
    // equals max, which leaves a single resting place.
    _x.min = leftBound() - std::max(size.width() - bound.width, 0.0);
    _y.max = topBound();
    _y.min = topBound() - std::max(size.height() - bound.height, 0.0);
    _content->setY(MathUtil::limited(_content->y(), _y.min, _y.max));
}

void TBBaseScroller::removeReceiver(const ITBScrollerReceiver* receiver)
{
    std::erase(_receivers, receiver);
}

std::vector<TBBaseScroller::Axis*> TBBaseScroller::movingAxes()
{
    if (_orientation == TBScrollOrientation::BOTH)
        return {&_x, &_y};
    return {_orientation == TBScrollOrientation::HORIZONTAL ? &_x : &_y};
}

void TBBaseScroller::startAnimation()
{
    if (!_complete)
        return;
    onAnimationStart();
    _complete = false;
}

void TBBaseScroller::startUserMove(Point finger)
{
    // Both axes are recorded, whatever the orientation. Clearing negativeSpeed makes the next
    // fling derive its loss from the new speed.
    for (Axis* axis : {&_x, &_y}) {
        axis->userStart = axis->userPrev = finger.*axis->coordinate;
        axis->speed = axis->negativeSpeed = 0;
        axis->contentStart = position(*axis);
    }
    startAnimation();
}

void TBBaseScroller::updateUserMove(Point finger)
{
    for (Axis* axis : movingAxes())
        drag(*axis, finger.*axis->coordinate);
    notifyReceivers();
}

double TBBaseScroller::mathSpeed(double current, double previous) const
{
    const double step = current - previous;
    // With the defaults, a step of 3 counts as 0 and a step of 100 as 80.
    return std::abs(step) < minSpeed ? 0 : MathUtil::limited(step, -maxSpeed, maxSpeed);
}

void TBBaseScroller::drag(Axis& axis, double finger)
{
    const double wanted = finger - axis.userStart + axis.contentStart;
    const double target = MathUtil::limited(wanted, axis.min - holdArea, axis.max + holdArea);
    // Pulling past the hold area leaves no speed. With contentStart and max at 0 and holdArea at
    // 50, a finger 60 further down wants 60 and gets 50.
    axis.speed = target == wanted ? mathSpeed(finger, axis.userPrev) : 0;
    axis.userPrev = finger;
    setPosition(axis, position(axis) + (target - position(axis)) / delayMove);
}

void TBBaseScroller::stopUserMove()
{
    startEaseBack(_x);
    startEaseBack(_y);
}

void TBBaseScroller::move(double y, std::optional<double> time)
{
    startAnimation();
    startEaseBack(_y);
    const double seconds = time.value_or(flingTime);
    _y.speed = (y - _content->y()) * seconds;
    // The loss lets the speed run out after `seconds`: a distance of 30 in 0.4 s gives a speed of
    // 12 and a loss of 30 a second. Zero seconds must not reach the division.
    _y.negativeSpeed = seconds != 0 ? _y.speed / seconds : _y.speed;
}

void TBBaseScroller::updateFling(double seconds)
{
    bool isAtRest = true;
    // `&=` does not short-circuit, so the second axis moves even while the first is still in
    // motion.
    for (Axis* axis : movingAxes())
        isAtRest &= fling(*axis, seconds);
    if (isAtRest && !_complete) {
        onAnimationStop();
        _complete = true;
    }
    notifyReceivers();
}

bool TBBaseScroller::fling(Axis& axis, double seconds)
{
    if (axis.negativeSpeed == 0)
        axis.negativeSpeed = axis.speed / flingTime;

    // Only a vertical fling keeps its speed on the way back into the range.
    const bool keepsInwardSpeed = &axis == &_y;
    const bool isAboveMax = position(axis) > axis.max;
    const bool movesInward = isAboveMax ? axis.speed < 0 : axis.speed > 0;
    if (!isInRange(axis) && !(movesInward && keepsInwardSpeed)) {
        moveToBound(axis, isAboveMax ? axis.max : axis.min);
        return false;
    }

    setPosition(axis, position(axis) + axis.speed);
    axis.speed -= axis.negativeSpeed * seconds;
    axis.frictionOnHoldArea = std::abs(axis.speed) * OVER_BOUND_FRICTION;
    // The loss carries the sign of the speed, so the product is positive until the speed reaches
    // or crosses zero.
    if (axis.speed * axis.negativeSpeed > 0)
        return false;
    axis.speed = 0;
    startEaseBack(axis);
    return isInRange(axis);
}

void TBBaseScroller::moveToBound(Axis& axis, double end)
{
    // Friction is 15% of the last coasting speed, such as 6 for 40. If that is next to nothing,
    // maxSpeed stands in and gives 12 by default.
    if (axis.frictionOnHoldArea < OVER_BOUND_FRICTION)
        axis.frictionOnHoldArea = std::abs(maxSpeed) * OVER_BOUND_FRICTION;

    double place = position(axis);
    if ((place - end) * axis.speed > 0) {
        axis.speed = std::copysign(std::max(std::abs(axis.speed) - axis.frictionOnHoldArea, 0.0), axis.speed);
        if (axis.speed == 0)
            startEaseBack(axis);
        place += axis.speed;
    } else {
        axis.speed = 0;
        axis.backTimer = std::min(axis.backTimer + 1, EASE_BACK_FRAMES);
        // A cosine ramp, slow at both ends: on the way from 50 to 0, frame 10 of 20 stands at 25.
        place = std::lerp(axis.back, end, (1 - std::cos(std::numbers::pi * axis.backTimer / EASE_BACK_FRAMES)) / 2);
    }
    // By magnitude: a short list under a lowered top edge snaps back instead of easing.
    setPosition(axis, std::abs(place) <= std::abs(end) ? end : place);
}

void TBBaseScroller::startEaseBack(Axis& axis)
{
    axis.back = position(axis);
    axis.backTimer = 0;
}

void TBBaseScroller::notifyReceivers()
{
    // A copy, since a receiver may add or remove receivers while it is being told.
    for (const auto& receiver : std::vector(_receivers)) {
        if (receiver)
            receiver->onScrollerMove();
    }
}

} // namespace mq::game
