/*
 * Plays animations from several armatures as one clip. add() records which armature owns each
 * label, and setupPlayback() looks the label up, swaps that armature into the display list if
 * needed and starts it. Advancing and period() use the current armature untested, so
 * setupPlayback() must come first. Times arrive in milliseconds and go to the armatures in
 * seconds.
 */
#include "frameworks/gpu/MultiAtlasMC.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "platform/core/Error.h"

namespace mq::display {

void MultiAtlasMC::add(ExternalAssetLibrary& library, const std::string& armatureName)
{
    const Ref<TBArmature> armature = library.createArmature(armatureName);
    if (!armature)
        throw Error("null Armature");
    _armatures.push_back(armature);
    ++_factoryCount;
    // Labels must be unique across all added armatures, since a label alone selects its owner.
    for (const std::string& label : armature->animation().animationList())
        if (!_armatureByLabel.emplace(label, armature).second)
            throw Error("Overriding existing animation");
}

void MultiAtlasMC::setupPlayback(std::string_view label, double startTime, const Handler<>& onLoopComplete)
{
    const auto owner = _armatureByLabel.find(label);
    if (owner == _armatureByLabel.end())
        throw Error("the clip has no label '" + std::string(label) + "'");
    if (owner->second != _currentArmature)
        show(owner->second);

    _currentArmature->animation().gotoAndPlay(label, {.playTimes = 0});
    // Set before the advance below, so that a loop completed by the start time already reports to
    // the new callback.
    _onAnimationLoopComplete = onLoopComplete;
    _elapsedTime = startTime;
    _currentArmature->advanceTime(startTime / 1000);
}

void MultiAtlasMC::advanceTime(double milliseconds)
{
    // Keeps this object alive if a loop callback drops the last other reference, since
    // _elapsedTime is written afterwards.
    const Ref<MultiAtlasMC> self(this);
    _currentArmature->advanceTime(milliseconds / 1000);
    _elapsedTime += milliseconds;
}

void MultiAtlasMC::clear()
{
    if (_currentArmature) {
        hideCurrent();
        std::exchange(_currentArmature, nullptr)->dispose();
    }
    _armatures.clear();
    _armatureByLabel.clear();
}

void MultiAtlasMC::dispose()
{
    if (_currentArmature)
        clear();
    Sprite::dispose();
}

void MultiAtlasMC::setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform)
{
    // Stored as well, so that show() can give it to an armature that appears later.
    _colorTransform = colorTransform;
    if (_currentArmature)
        _currentArmature->setManualColorTransform(colorTransform);
}

double MultiAtlasMC::period() const
{
    return _currentArmature->animation().lastAnimationState()->totalTime();
}

double MultiAtlasMC::getAnimDuration(std::string_view label) const
{
    const skeletal::AnimationData* animation = _currentArmature->armatureData().getAnimationData(label);
    return animation ? animation->duration : 0;
}

double MultiAtlasMC::getStateTotalTime(std::string_view label) const
{
    return _armatures.at(0)->animation().getState(label)->totalTime();
}

void MultiAtlasMC::reportLoop()
{
    // A copy, since the callback usually starts another playback and so replaces itself.
    Handler<>{_onAnimationLoopComplete}();
}

void MultiAtlasMC::show(const Ref<TBArmature>& armature)
{
    // Must come before the assignment, because hideCurrent() works on _currentArmature.
    if (_currentArmature)
        hideCurrent();
    _currentArmature = armature;
    addChild(armature->display());
    armature->setManualColorTransform(_colorTransform);
    armature->onLoopComplete.addHandler({this, &MultiAtlasMC::reportLoop});
}

void MultiAtlasMC::hideCurrent()
{
    // Undoes what show() set up, so a hidden armature no longer reports its loops here.
    removeChild(_currentArmature->display());
    _currentArmature->setManualColorTransform(std::nullopt);
    _currentArmature->onLoopComplete.removeHandlersOf(this);
}

} // namespace mq::display
