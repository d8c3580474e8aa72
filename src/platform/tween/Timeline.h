#pragma once

#include "platform/tween/Tween.h"

namespace mq::tween {

/// Tweens and calls at fixed positions under one playhead. It is made paused:
///
///     _intro = create<tween::Timeline>();
///     _intro->to(panel, 0.2, 0).y(0);                     // target, duration, position
///     _intro->from(title, 0.3, 0.1).alpha(0).ease(Ease::BackOut);
///     _intro->call({this, &Intro::ring}, 0.25);
///     _intro->onComplete = {this, &Intro::finish};
///     _intro->play();
///
/// A tween takes its start values when the playhead first reaches it, after all earlier ones have been applied, so
/// motions of one property follow on from each other however the playhead jumps. Calls are made going forward only.
class Timeline : public Animation {
public:
    /// `defaultEase` is for the tweens that name none.
    explicit Timeline(Ease defaultEase = DEFAULT_EASE) : _defaultEase(defaultEase) {}

    /// Until the end of what ends last.
    double duration() const override;

    auto to(const auto& target, double duration, double position)
    {
        return adopt(Builder(Ref(target), duration, false), position);
    }
    /// The target takes the start values at once and keeps them until the motion begins.
    auto from(const auto& target, double duration, double position)
    {
        return adopt(Builder(Ref(target), duration, true), position);
    }
    void call(const Handler<>& handler, double position);
    /// Lengthens the timeline at its end.
    void appendWait(double duration);
    /// Removes all tweens and calls and leaves the targets as they are.
    void clear();

private:
    struct Child {
        double position;
        Ref<Animation> animation;

        double start() const { return position + animation->_delay; }
    };

    template <class T> Builder<T> adopt(Builder<T> builder, double position)
    {
        builder.ease(_defaultEase);
        _children.push_back({position, builder.tween()});
        return builder;
    }

    void apply(const Move& move) override;
    bool isOrphaned() const override;
    /// False when a callback has moved, killed or cleared this timeline meanwhile.
    bool moveChildren(double time, bool forward, bool withCallbacks);

    std::vector<Child> _children;
    Ease _defaultEase;
};

} // namespace mq::tween
