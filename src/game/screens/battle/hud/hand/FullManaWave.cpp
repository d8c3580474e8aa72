/*
 * Repeats a timeline that nudges slot 0 at 0.2 seconds, slot 1 at 0.4 and so on, once the mana has
 * reached exactly `FULL_MANA` and the delay has passed.
 */
#include "game/screens/battle/hud/hand/FullManaWave.h"

#include "game/logicServer/state/PlayerData.h"
#include "game/screens/battle/hud/mana/ManaProgressBar.h"

namespace mq::game {

void FullManaWave::init()
{
    constexpr double STEP = 0.2;
    for (int slot = 0; std::cmp_less(slot, battle::PlayerData::HAND_SIZE); ++slot)
        _manaFullTween->call({this, [this, slot] { _nudge(slot); }}, (slot + 1) * STEP);
    _manaFullTween->setRepeat(tween::REPEAT_FOREVER);
}

void FullManaWave::followMana(double lastMana, double mana)
{
    if (mana != FULL_MANA)
        stopWave();
    else if (mana != lastMana)
        _start = tween::delayedCall(FULL_MANA_WAVE_DELAY, {this, &FullManaWave::startWave});
}

void FullManaWave::stopWave()
{
    // Without this, mana spent during the delay would still start the wave.
    _start.kill();
    _manaFullTween->pause();
}

} // namespace mq::game
