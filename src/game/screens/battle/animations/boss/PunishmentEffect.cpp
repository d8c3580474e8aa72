/*
 * Passes new unit punishment events from the client log to the subclass, oldest first: a strike if
 * the event carries a unit list, a charge if not. The last id handled is the only state, and it
 * keeps an event from being delivered twice although the log is read on every update.
 */
#include "game/screens/battle/animations/boss/PunishmentEffect.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void PunishmentEffect::update(const battle::GameState& state)
{
    std::vector<const battle::PlayerAbilityEvent*> fresh;
    for (const battle::PlayerAbilityEvent& event : state.clientLogger.abilityEvents) {
        if (event.abilityId == battle::AbilityFactory::P_UNIT_PUNISHMENT && event.id > _lastId)
            fresh.push_back(&event);
    }
    // The log is a ring, so its order is not that of age.
    std::ranges::stable_sort(fresh, {}, &battle::PlayerAbilityEvent::id);

    for (const battle::PlayerAbilityEvent* event : fresh) {
        _lastId = event->id;
        if (const auto* victims = std::get_if<battle::UnitList>(&event->data))
            onStrike(event->playerId, *victims);
        else
            onCharge(event->playerId, state);
    }
}

std::optional<Point> PunishmentEffect::towerPoint(const std::string& bossId) const
{
    const Ref<battle::Unit>& tower = _renderInfo->gameLogic->field.buildingsByPlayer(bossId).center;
    if (!tower)
        return std::nullopt;
    return toView(*tower) + firePointOffset(AnimUtil::unitLib(*tower));
}

double PunishmentEffect::layAlong(gpu::DisplayObject& line, Point fromTower)
{
    // For a tower at (10, 0) the angle is -90 degrees, which turns the line's own (0, 1) into (1,
    // 0).
    line.setRotation(-std::atan2(fromTower.x, fromTower.y));
    // A way of 300 and a height of 100 give a scale of 3.
    return fromTower.length() / line.getBounds(&line).height;
}

} // namespace mq::game
