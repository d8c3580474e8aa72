/*
 * Wraps an armature as a clip, pairing its animation with its place on the shared WorldClock:
 * play() and gotoAndPlay() add it, stop() and gotoAndStop() take it off. Each of them also calls
 * advanceTime(0), which applies the new state without moving time on.
 */
#include "frameworks/skeletal/StarMC.h"

#include "platform/skeletal/WorldClock.h"

namespace mq::display {

using skeletal::WorldClock;

StarMC::StarMC(Ref<TBArmature> armature, bool autoPlay) : _armature(std::move(armature))
{
    // Inside a constructor the call cannot reach a subclass's override, and the qualified name
    // says so.
    if (autoPlay)
        StarMC::play();
}

Ref<gpu::DisplayObject> StarMC::display() const
{
    return _armature ? _armature->display() : nullptr;
}

void StarMC::dispose()
{
    // The field is emptied before the armature is disposed, so display() is already empty by then
    // and a second dispose() does nothing.
    if (_armature)
        std::exchange(_armature, nullptr)->dispose();
}

void StarMC::play()
{
    WorldClock::clock().add(*_armature);
    _armature->animation().play();
    _armature->advanceTime(0);
}

void StarMC::stop()
{
    _armature->animation().stop();
    _armature->advanceTime(0);
    WorldClock::clock().remove(*_armature);
}

void StarMC::advanceTime(double seconds)
{
    _armature->advanceTime(seconds);
}

bool StarMC::hasAnimation(std::string_view name) const
{
    return _armature->animation().hasAnimation(name);
}

Ref<skeletal::AnimationState> StarMC::gotoAndPlay(std::string_view name, const skeletal::PlayOptions& options)
{
    WorldClock::clock().add(*_armature);
    const auto state = _armature->animation().gotoAndPlay(name, options);
    _armature->advanceTime(0);
    return state;
}

Ref<skeletal::AnimationState> StarMC::gotoAndStop(std::string_view name, double time, double normalizedTime)
{
    const auto state = _armature->animation().gotoAndStop(name, time, normalizedTime);
    WorldClock::clock().remove(*_armature);
    _armature->advanceTime(0);
    return state;
}

std::string StarMC::lastAnimationName() const
{
    return _armature->animation().lastAnimationName();
}

Ref<StarMC> StarMC::getChildMC(std::string_view path)
{
    const Ref<TBArmature> child = _armature->getSubArmature(path);
    // Passing false leaves the nested armature as it is: play() would put it on the clock by
    // itself and restart its animation.
    return child ? create<StarMC>(child, false) : nullptr;
}

void StarMC::changeSubDisplay(std::string_view path, const Ref<gpu::DisplayObject>& display)
{
    _armature->getSubSlot(path).setDisplay(display);
}

Ref<gpu::DisplayObject> StarMC::getSubDisplay(std::string_view path)
{
    return _armature->getSubSlot(path).display();
}

double StarMC::period() const
{
    return _armature->animation().lastAnimationState()->totalTime();
}

void StarMC::setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform)
{
    _armature->setManualColorTransform(colorTransform);
}

} // namespace mq::display
