/*
 * Fits the area clips to the spell's radius and fades them in and out. The first update after the
 * deploy time starts the fade-in, and later ones keep the sound going; onDeath starts the
 * fade-out, and a delayed call of the same length then removes the clips.
 */
#include "game/screens/battle/animations/spells/MagicAnimation.h"

#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "platform/tween/Tween.h"

namespace mq::game {

namespace {

constexpr double FADE_SECONDS = 1;

} // namespace

void MagicAnimation::onLoad()
{
    AreaSpellAnimation::onLoad();
    _isFirstVisibleFrame = true;
    // A radius of 300 with clips drawn for 200 gives a scale of 1.5.
    for (const Ref<display::MultiAtlasMC>& clip : _mcs)
        clip->setScale(radius() / _defaultRadius);
}

double MagicAnimation::radius() const
{
    for (const Ref<battle::BaseAbilityLibItem>& ability :
         UnitAdaptedLibrary::instance()->require(unitLib->id).abilities) {
        const auto area = ability.as<battle::AreaAbilityLibItem>();
        // An area ability whose radius is NaN is passed over; if none has a number, the default
        // radius leaves the scale at 1.
        if (area && !std::isnan(area->radius))
            return area->radius;
    }
    return _defaultRadius;
}

void MagicAnimation::update(const battle::Unit* unit, int elapsed)
{
    if (_stopUpdate)
        return;
    if (!_isFirstVisibleFrame)
        keepSoundPlaying();
    // The flag is cleared before _playOnce is tested, so a spell that plays once gets its sound
    // too.
    if (!isDeploying(unit) && std::exchange(_isFirstVisibleFrame, false) && !_playOnce) {
        for (const Ref<display::MultiAtlasMC>& clip : _mcs)
            _fades.play(tween::to(clip, FADE_SECONDS).alpha(0, 1).tween());
    }
    advanceClips(unit, elapsed);
}

void MagicAnimation::onDeath()
{
    if (_playOnce)
        remove();
    else
        extinction();
}

void MagicAnimation::extinction()
{
    for (const Ref<display::MultiAtlasMC>& clip : _mcs)
        _fades.play(tween::to(clip, FADE_SECONDS).alpha(0).tween());
    _removeTween = tween::delayedCall(FADE_SECONDS, {this, &MagicAnimation::remove});
}

void MagicAnimation::remove()
{
    _isReadyToDie = true;
    removeFromLayers();
}

void MagicAnimation::clear()
{
    AreaSpellAnimation::clear();
    _removeTween.kill();
    _fades.close();
}

} // namespace mq::game
