/*
 * Sends battle commands as requests and keeps count of those whose answers are late. A timer per
 * command raises the count, and the answer or the drop of the request takes it back; the
 * subclasses change the request name alone.
 */
#include "game/module/input/OnlineBattleInput.h"

#include "game/data/Server.h"
#include "game/logicServer/commands/BaseCommand.h"
#include "platform/tween/DelayedCall.h"
#include "sapi/SAPIResult.h"

namespace mq::game {

namespace {

constexpr double SECONDS_UNTIL_OVERDUE = 3;

} // namespace

Ref<OnlineBattleInput> OnlineBattleInput::forBattle(BattleType type)
{
    // Tested before isPVE(), so practice gets its own channel whatever isPVE() says of it.
    if (type == BattleType::PRACTICE)
        return create<PracticeBattleInput>();
    if (isPVE(type))
        return create<PvEBattleInput>();
    return create<OnlineBattleInput>();
}

void OnlineBattleInput::pushInput(const Ref<battle::BaseCommand>& command, const Handler<>& callback)
{
    tween::DelayedCall overdue = tween::delayedCall(SECONDS_UNTIL_OVERDUE, {this, [this] { countTrouble(1); }});
    // An answer after 2 seconds kills the timer and leaves the count alone; one after 5 seconds
    // finds that the timer has added 1, and takes it off.
    auto stopWaiting = [this, overdue]() mutable {
        if (overdue.isPending())
            overdue.kill();
        else
            countTrouble(-1);
    };
    auto onAnswer = [this, stopWaiting, callback](const sapi::SAPIResult& result) mutable {
        stopWaiting();
        callback();
        if (result.error && result.error->type == NOT_IN_BATTLE)
            onBattleGone.send();
    };
    // A request that is dropped with a lost connection gets no answer, and must not count as trouble for ever.
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(getRequestName(), Value::object({{"input", command->toJSON()}})),
                              {this, onAnswer},
                              sapi::SAPIOptions{.passSAPIError = true, .dropCallback = {this, stopWaiting}});
}

void OnlineBattleInput::countTrouble(int change)
{
    // Listeners hear of 0 to 1 and 1 to 0, but not of 1 to 2.
    const bool hadTrouble = hasTrouble();
    _troubleCount += change;
    if (hasTrouble() != hadTrouble)
        onHasTroubleChanged.send();
}

} // namespace mq::game
