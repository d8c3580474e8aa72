#pragma once

#include "platform/core/Geometry.h"
#include "platform/tween/Animation.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Ease.h"

#include <optional>

/// Moves properties of any object over time:
///
///     tween::to(view, 0.3).x(10).alpha(0).ease(Ease::SineOut).onComplete({this, &Panel::hide});
///     tween::from(view, 0.5).scale(1.8).delay(0.01);      // jumps to 1.8 now and returns to where it was
///     _pulse = tween::to(icon, 0.5).alpha(1, 0.5).yoyo().repeat(REPEAT_FOREVER);      // from 1 to 0.5
///     tween::kill(_pulse);                                // a Ref<tween::Tween>, which may be empty
///
/// A tween does not keep its target alive. When it starts it takes its properties away from the older playing tweens of
/// the same target, whose callbacks still come.
namespace mq::tween {

/// The well-known properties, by which two tweens tell that they compete.
enum class Channel { Other, X, Y, Alpha, Scale, ScaleX, ScaleY, Rotation, Width, Height };

/// One animated property of a tween's target.
struct Track {
    /// A value that the track passes on its way, and the share of the way at which it does.
    struct Waypoint {
        double value;
        double at;
    };

    Channel channel;
    double (*get)(void* target);
    void (*set)(void* target, double value);
    /// Without it, the value that the property has when the tween first starts.
    std::optional<double> start;
    double end = 0;
    std::optional<Waypoint> waypoint;
};

/// A motion of some properties of one target. Made by to(), from() or a Timeline.
class Tween : public Animation {
public:
    explicit Tween(double duration, Weak<std::byte> target = nullptr, const void* identity = nullptr);

    double duration() const override { return _duration; }

    void setEase(Ease ease, double overshoot = DEFAULT_OVERSHOOT);
    /// Every second repetition runs backward.
    void setYoyo(bool yoyo) { _yoyo = yoyo; }
    /// A track with a start value puts the property there at once.
    void addTrack(const Track& track);
    /// Adds the two tracks of a smooth curve that begins at `start`, passes `bend` and finishes at `end`.
    void addCurve(Track x, Track y, Point start, Point bend, Point end);
    /// Kills the other playing tweens of the same target.
    void killRivals();

private:
    friend void killTweensAt(const void* identity);

    void apply(const Move& move) override;
    bool isOrphaned() const override { return !_target && Animation::isOrphaned(); }
    void begin(void* target);
    void takeOverChannels();

    double _duration;
    Weak<std::byte> _target;
    const void* _identity;
    std::vector<Track> _tracks;
    Ease _ease = DEFAULT_EASE;
    double _overshoot = DEFAULT_OVERSHOOT;
    bool _yoyo = false;
    bool _begun = false;
};

/// One address for an object, whichever of its bases it is seen as.
template <class T> const void* identityOf(const T* object)
{
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(object);
    else
        return object;
}

/// Describes a new tween of a T in one expression, and converts to Ref<Tween>. A property takes its end value (its
/// start value after from()), or both: `.alpha(0)`, `.alpha(1, 0)`.
template <class T> class Builder {
public:
    Builder(const Ref<T>& target, double duration, bool isFrom) : _target(target), _isFrom(isFrom)
    {
        const Ref<std::byte> untyped(target, reinterpret_cast<std::byte*>(&*target));
        _tween = create<Tween>(duration, untyped, identityOf(target.get()));
    }

    Builder& x(auto... values) { return property<&T::x, &T::setX, Channel::X>(values...); }
    Builder& y(auto... values) { return property<&T::y, &T::setY, Channel::Y>(values...); }
    Builder& alpha(auto... values) { return property<&T::alpha, &T::setAlpha, Channel::Alpha>(values...); }
    Builder& scale(auto... values) { return property<&T::scale, &T::setScale, Channel::Scale>(values...); }
    Builder& scaleX(auto... values) { return property<&T::scaleX, &T::setScaleX, Channel::ScaleX>(values...); }
    Builder& scaleY(auto... values) { return property<&T::scaleY, &T::setScaleY, Channel::ScaleY>(values...); }
    Builder& rotation(auto... values) { return property<&T::rotation, &T::setRotation, Channel::Rotation>(values...); }
    Builder& width(auto... values) { return property<&T::width, &T::setWidth, Channel::Width>(values...); }
    Builder& height(auto... values) { return property<&T::height, &T::setHeight, Channel::Height>(values...); }

    /// Any pair of accessors: `.property<&Grid::padding, &Grid::setPadding>(40)`.
    template <auto Get, auto Set, Channel channel = Channel::Other> Builder& property(auto... values)
    {
        return add({channel, [](void* target) -> double { return (static_cast<T*>(target)->*Get)(); },
                    [](void* target, double value) { (static_cast<T*>(target)->*Set)(value); }},
                   values...);
    }

    /// A public member of a plain record: `.field<&Point::x>(100)`.
    template <auto Field> Builder& field(auto... values) { return add(fieldTrack<Field>(), values...); }

    /// Moves a Point along a smooth curve through the three places.
    Builder& through(Point start, Point bend, Point end)
    {
        _tween->addCurve(fieldTrack<&T::x>(), fieldTrack<&T::y>(), start, bend, end);
        return *this;
    }

    Builder& ease(Ease ease, double overshoot = DEFAULT_OVERSHOOT) { return _tween->setEase(ease, overshoot), *this; }
    Builder& delay(double seconds) { return _tween->setDelay(seconds), *this; }
    Builder& repeat(int count) { return _tween->setRepeat(count), *this; }
    Builder& yoyo() { return _tween->setYoyo(true), *this; }
    Builder& paused() { return _tween->pause(), *this; }
    /// Kills the target's other playing tweens now.
    Builder& overwrite() { return _tween->killRivals(), *this; }
    Builder& onStart(const Handler<>& handler) { return _tween->onStart = handler, *this; }
    Builder& onUpdate(const Handler<>& handler) { return _tween->onUpdate = handler, *this; }
    Builder& onComplete(const Handler<>& handler) { return _tween->onComplete = handler, *this; }

    const Ref<Tween>& tween() const { return _tween; }
    operator Ref<Tween>() const { return _tween; }

private:
    template <auto Field> static Track fieldTrack()
    {
        return {Channel::Other, [](void* target) -> double { return static_cast<T*>(target)->*Field; },
                [](void* target, double value) { static_cast<T*>(target)->*Field = value; }};
    }

    Builder& add(Track track, double start, double end)
    {
        track.start = start;
        track.end = end;
        _tween->addTrack(track);
        return *this;
    }

    Builder& add(Track track, double value)
    {
        if (_isFrom)
            return add(track, value, track.get(_target.get()));
        track.end = value;
        _tween->addTrack(track);
        return *this;
    }

    Ref<T> _target;
    Ref<Tween> _tween;
    bool _isFrom;
};

/// Starts a tween of `target` (a Ref, or a pointer to an Object) to the values given next.
auto to(const auto& target, double seconds)
{
    Builder builder(Ref(target), seconds, false);
    builder.tween()->play();
    return builder;
}

/// Puts `target` at the values given next and starts a tween back to those it had.
auto from(const auto& target, double seconds)
{
    Builder builder(Ref(target), seconds, true);
    builder.tween()->play();
    return builder;
}

void killTweensAt(const void* identity);

/// Kills the target's playing tweens; those inside timelines are left to their timeline.
void killTweensOf(const auto& target)
{
    killTweensAt(identityOf(Ref(target).get()));
}

} // namespace mq::tween
