/*
 * Watches the countdown of the kill-all ability and, once per countdown, plays a set of fireballs
 * at scattered moments. A cooldown that rises from one update to the next marks a new countdown
 * and arms the rain, and starting it spends that arming. The clips are built at the first rain and
 * reused until clear drops them and arms again.
 */
#include "game/screens/battle/animations/boss/MeteoraRain.h"

#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/screens/battle/AnimUtil.h"

#include <ranges>

namespace mq::game {

void MeteoraRain::update(const battle::GameState& state)
{
    Ref<battle::KillAllState> ability;
    for (const Ref<battle::PlayerData>& player : state.players) {
        if (const auto own = AnimUtil::getImbility<battle::KillAllState>(*player))
            ability = own;
    }
    if (!ability)
        return;

    // Every countdown rains once, also one that is drawn shorter than the rain.
    if (ability->cooldown > _lastCd)
        _isArmed = true;
    _lastCd = ability->cooldown;
    // The exchange stands last, so the arming is spent only when both other tests pass: at 1200 it
    // stays armed, at 990 it rains.
    if (ability->isCooldownSet && ability->cooldown < TIME_BEFORE_KILL && std::exchange(_isArmed, false))
        startRain();
}

void MeteoraRain::startRain()
{
    constexpr int MOST_FIREBALLS = 23;
    constexpr double START_SPREAD_SECONDS = 1;
    if (_fireballs.empty()) {
        const Ref<battle::FieldLibItem> layout = battle::FieldLibrary::defaultField();
        for (const battle::Dot& point : layout->metPoints | std::views::take(MOST_FIREBALLS))
            _fireballs.emplace_back(addClip("fireball", *_layer))->display()->setPosition(toView(point));
    }
    for (const Clip& fireball : _fireballs)
        callWithin(START_SPREAD_SECONDS, {this, [fireball] { play(fireball); }});
}

void MeteoraRain::clear()
{
    BossEffect::clear();
    _fireballs.clear();
    _isArmed = true;
}

} // namespace mq::game
