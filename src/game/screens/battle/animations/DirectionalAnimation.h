#pragma once

#include "frameworks/gpu/MultiAtlasMC.h"
#include "platform/core/Numbers.h"

namespace mq::game {

/// A clip that faces one of twelve directions. Its labels end in a digit: 0 faces down the screen, 3 right and 6 up;
/// the left half mirrors 1 to 5. Angles are radians in the field's axes, times are milliseconds.
class DirectionalAnimation : public Object {
public:
    static constexpr int NUM_DIRECTIONS = 12;
    static constexpr int NUM_PREPARED = 7;

    /// `isSimple` takes the light frame player instead of the skeletal one.
    explicit DirectionalAnimation(bool isSimple = false);

    /// The nearest of the twelve directions on screen, from 0 to 2π.
    static double quantizeAngle(double angle, bool flipped);

    void load(display::ExternalAssetLibrary& library, const std::string& armatureName);
    /// With the label, direction and flip of the last play, the running clip goes on and only its speed changes.
    void play(std::string_view label, double direction, bool flipped, const Handler<>& onLoopComplete = {},
              int startOffset = 0, double speed = 1);
    /// Turns the running clip without restarting it.
    void switchDirection(double direction, bool flipped);
    void update(int elapsed) { _mc->advanceTime(elapsed * _speedMulti); }

    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) { _mc->setColorTransform(transform); }
    /// These two take a whole label, digit included.
    double getAnimDuration(std::string_view label) const { return _mc->getAnimDuration(label); }
    bool hasLabel(std::string_view label) const { return _mc->hasLabel(label); }
    /// Without its digit; empty before the first play.
    const std::string& currentLabel() const { return _currentLabel; }
    const Ref<display::MultiAtlasMC>& mc() const { return _mc; }
    Ref<gpu::DisplayObject> display() const { return _mc; }

private:
    void show(int index, double startTime);

    Ref<display::MultiAtlasMC> _mc;
    int _currentIndex = 0;
    std::string _currentLabel;
    Handler<> _currentCallback;
    double _currentDirection = NaN;
    bool _currentFlipped = false;
    double _speedMulti = 1;
};

} // namespace mq::game
