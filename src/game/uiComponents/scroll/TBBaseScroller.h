#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Layoutable.h"
#include "platform/core/Ref.h"

#include <optional>
#include <vector>

namespace mq::game {

enum class TBScrollOrientation { VERTICAL, HORIZONTAL, BOTH };

class ITBScrollerReceiver {
public:
    virtual ~ITBScrollerReceiver() = default;

    /// After every frame of a drag or a fling, whether or not the content moved.
    virtual void onScrollerMove() = 0;
};

/// The physics of scrolling: the content follows a finger, coasts after release and eases back from beyond its ends.
/// Speeds are in units a frame.
class TBBaseScroller : public Object {
public:
    /// The visible area. Call refresh() after changing it.
    Rectangle bound;
    /// A slower finger leaves no fling.
    double minSpeed = 4;
    double maxSpeed = 80;
    /// The content covers 1 / delayMove of its way to the finger in a frame.
    double delayMove = 1;
    /// How far the content can be dragged beyond an end.
    double holdArea = 50;
    /// The seconds in which a fling comes to rest.
    double flingTime = 1;

    /// Without a bound, the content's present rectangle is taken.
    explicit TBBaseScroller(Ref<Layoutable> content, const std::optional<Rectangle>& area = {},
                            TBScrollOrientation orientation = TBScrollOrientation::VERTICAL);

    /// Measures the content anew and pulls its y into the range.
    void refresh();
    /// Receivers are not kept alive.
    void addReceiver(const Weak<ITBScrollerReceiver>& receiver) { _receivers.push_back(receiver); }
    void removeReceiver(const ITBScrollerReceiver* receiver);

    /// The range of the content's position.
    double minX() const { return _x.min; }
    double maxX() const { return _x.max; }
    double minY() const { return _y.min; }
    double maxY() const { return _y.max; }
    void moveToBottomBound() { _content->setY(minY()); }
    void moveToTopBound() { _content->setY(maxY()); }

    virtual void deactivate() { _complete = true; }
    /// The content stays where it is, also beyond an end.
    virtual void forceStopDrag() { _complete = true; }

protected:
    void startUserMove(Point finger);
    void updateUserMove(Point finger);
    void stopUserMove();
    void updateFling(double seconds = 1);
    /// Starts a vertical fling toward `y` that lasts `time` seconds.
    void move(double y, std::optional<double> time = {});

    double leftBound() const { return bound.x; }
    double rightBound() const { return bound.right(); }
    double topBound() const { return bound.y; }
    double bottomBound() const { return bound.bottom(); }

    virtual void onAnimationStart() {}
    virtual void onAnimationStop() {}

    const Ref<Layoutable> _content;

private:
    /// The motion along x or along y.
    struct Axis {
        double (Layoutable::*get)() const;
        void (Layoutable::*set)(double);
        double Point::* coordinate;

        double min = 0;
        double max = 0;
        double userStart = 0;
        double userPrev = 0;
        double contentStart = 0;
        double speed = 0;
        /// A fling's loss of speed in a second.
        double negativeSpeed = 0;
        /// The loss of speed in a frame while moving outward beyond an end.
        double frictionOnHoldArea = 0;
        /// Where the ease back began, and the frames that it has run.
        double back = 0;
        int backTimer = 0;
    };

    std::vector<Axis*> movingAxes();
    double position(const Axis& axis) const { return (*_content.*axis.get)(); }
    void setPosition(const Axis& axis, double value) { (*_content.*axis.set)(value); }
    bool isInRange(const Axis& axis) const { return position(axis) >= axis.min && position(axis) <= axis.max; }

    void startAnimation();
    double mathSpeed(double current, double previous) const;
    void drag(Axis& axis, double finger);
    /// True when the axis has come to rest in range.
    bool fling(Axis& axis, double seconds);
    void moveToBound(Axis& axis, double end);
    void startEaseBack(Axis& axis);
    void notifyReceivers();

    TBScrollOrientation _orientation;
    Axis _x{&Layoutable::x, &Layoutable::setX, &Point::x};
    Axis _y{&Layoutable::y, &Layoutable::setY, &Point::y};
    bool _complete = true;
    std::vector<Weak<ITBScrollerReceiver>> _receivers;
};

} // namespace mq::game
