/*
 * Draws mana as a continuous fill with ten divisions on top that grey and flash, and an ice row
 * over them all. `setup` must come first, as it creates the parts that the other methods use.
 * `setValue` compares the new value with `_lastValue` to choose which divisions change, and a
 * value of exactly `FULL_MANA` starts the repeating wave after a delay.
 */
#include "game/screens/battle/hud/mana/ManaProgressBar.h"

#include "platform/core/Numbers.h"

namespace mq::game {

void ManaProgressBar::setup(const ManaBarTextures& textures, double maxValue)
{
    constexpr double WAVE_STEP = 0.1;
    _maxValue = maxValue;
    const double divisionWidth = addChild(create<gpu::Image>(textures.background))->width() / FULL_MANA;
    _fill = addChild(create<gpu::Image>(textures.fill));
    showFill(0);
    for (int index = 0; index < FULL_MANA; ++index) {
        const bool isEnd = index == 0 || index == FULL_MANA - 1;
        // Only the first and last divisions use the end textures, and only the first is turned.
        const auto piece = isEnd ? &ManaBarTextures::Division::end : &ManaBarTextures::Division::middle;
        const Ref<ManaPbComponent> division = _divisions[index] = addChild(create<ManaPbComponent>());
        division->setTextures(textures.grey.*piece, textures.light.*piece, textures.glow.*piece, index == 0);
        division->setX(index * divisionWidth);
        _wave->call({division, &ManaPbComponent::glowTween}, index * WAVE_STEP);
    }
    _wave->setRepeat(tween::REPEAT_FOREVER);
    _ice = addChild(create<ManaIce>(FULL_MANA, divisionWidth));
}

void ManaProgressBar::setValue(double value)
{
    // The grey reaches a little past the fill, so that no bright edge shows.
    constexpr double GREY_LEAD = 0.02;
    // Repeated values must stop here: `followFullState` kills the pending start, so a full bar set
    // again and again would keep putting its wave off.
    if (value == _lastValue)
        return;
    showFill(value);
    followFullState(value);

    const int lastPoints = trunc32(_lastValue);
    // On a drop from 7.4 to 3.2, division 7 loses its grey here and division 3 is then greyed to
    // 0.22. A value of 10 has no division of its own, hence the range checks.
    if (_lastValue > value && lastPoints >= 0 && lastPoints < FULL_MANA)
        _divisions[lastPoints]->resetGrey();
    const int points = trunc32(value);
    if (points >= 0 && points < FULL_MANA)
        _divisions[points]->setFilling(value - points + GREY_LEAD);
    if (points >= 1 && points <= FULL_MANA && value > _lastValue)
        _divisions[points - 1]->lightAndGlow();
    _lastValue = value;
}

void ManaProgressBar::showFill(double value)
{
    // The fill is measured against the maximum, not `FULL_MANA`: 9 of 12 gives 0.75. Zero and
    // negative values hide it.
    const double ratio = value > 0 ? std::min(value / _maxValue, 1.0) : 0;
    _fill->setVisible(ratio > 0);
    _fill->setScaleX(ratio);
    _fill->setTexCoords({0, 0, ratio, 1});
}

void ManaProgressBar::followFullState(double value)
{
    _waveStart.kill();
    if (value == FULL_MANA) {
        _isAfterFull = true;
        _waveStart = tween::delayedCall(FULL_MANA_WAVE_DELAY, {this, &ManaProgressBar::startWave});
    } else if (value < FULL_MANA && std::exchange(_isAfterFull, false)) {
        _wave->pause();
        for (const Ref<ManaPbComponent>& division : _divisions)
            division->resetGlow();
    }
}

void ManaProgressBar::startWave()
{
    // Ends leftover fades first, so that they cannot reset a division in the middle of the wave.
    for (const Ref<ManaPbComponent>& division : _divisions)
        division->clearTweens();
    _wave->restart();
}

void ManaProgressBar::clear()
{
    _ice->clear();
    _waveStart.kill();
    _wave->pause();
    for (const Ref<ManaPbComponent>& division : _divisions)
        division->clearTweens();
    // Matches the empty fill, since `setValue(0)` will now return early without drawing.
    _lastValue = 0;
    showFill(0);
}

} // namespace mq::game
