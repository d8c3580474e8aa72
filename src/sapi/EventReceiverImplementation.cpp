/*
 * Looks up each pushed event by name, sends its response to the matching signal, and records the
 * ids that arrive. When the socket reports a successful reconnect, a short delayed call requests
 * the event log, and its unseen entries go through recieveEvent just as live events do. Both paths
 * share one record of received ids, which tells a replay what to skip and which id must come next.
 * The table of signals has to be filled by init before an event can find its signal.
 */
#include "sapi/EventReceiverImplementation.h"

#include "app/AppSYS.h"
#include "platform/runtime/Runtime.h"
#include "sapi/IBaseSAPI.h"
#include "util/IFatalErrorManager.h"
#include "util/calls/IDelayedCallManager.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::sapi {

namespace {

constexpr double RECOVERY_DELAY_SECONDS = 0.1;

int eventId(const Value& message)
{
    return message["response"]["__id"].toInt();
}

} // namespace

void EventReceiverImplementation::init()
{
    EventReciever::init();
    instance = this;
    mapEventsToSignals();
    AppSYS::sapi->socket().addEventListener(SocketEvent::RECONNECT_SUCCESSED,
                                            {this, &EventReceiverImplementation::onReconnected});
}

void EventReceiverImplementation::mapEventsToSignals()
{
    // The table holds addresses of this object's own signals, so it is valid only while the object
    // stays where it is. Two event names share onInput.
    _signalByEvent = {
        {START_GAME, &onStartGame},
        {INPUT, &onInput},
        {BATTLE_INPUT, &onInput},
        {ERROR, &onError},
        {BATTLE_FINISHED, &onBattleFinished},
        {START_SEARCH, &onStartSearch},
        {BATTLE_STARTED, &onBattleStarted},
        {BATTLE_START_FAILED, &onBattleStartFailed},
        {CLAN_JOIN, &onClanJoin},
        {CLAN_USER_LEAVE, &onUserLeave},
        {CLAN_RANK_CHANGED, &onRankChanged},
        {CLAN_SETTINGS_CHANGED, &onSettingsChanged},
        {CLAN_PID_CHANGED, &onPidChanged},
        {CLAN_USER_JOIN, &onUserJoin},
        {CLAN_MESSAGE, &onMessageAdded},
        {CLAN_MESSAGE_REMOVE, &onMessageRemove},
        {CLAN_CARD_GIFTED, &onCargGited},
        {CLAN_REJECTED_INVITE, &onRegectedInvite},
        {CLAN_OPPONENT_FOUND, &onOpponentFound},
        {CLAN_BATTLE_START, &onClanBattleStarted},
        {CLAN_USER_ONLINE, &onUserOnline},
        {CLAN_USER_OFFLINE, &onUserOffline},
        {CLAN_RATE_CHANGE, &onClanRateChange},
        {ACHIEVEMENT, &onAchievement},
        {BATTLE_RESULT, &onBattleResult},
        {PVE_ENERGY, &onPVEEnergy},
        {LOGIN_ON_OTHER_DEVICE, &onLoginOnOtherDevice},
        {CLAN_REPLAY_VIEW, &onClanReplayView},
        {ARENA_ID_CHANGED, &onArenaChanged},
    };
}

void EventReceiverImplementation::recieveEvent(const Value& message)
{
    const Value& response = message["response"];
    // The id is recorded before the signal is sent, so an event whose handler throws, or whose
    // name is unknown, still counts as received and leaves no gap for a replay. Events without an
    // id are dispatched untracked.
    if (response["__id"].hasValue())
        noteReceived(eventId(message));

    const std::string name = message["event"].toString();
    if (const auto found = _signalByEvent.find(name); found != _signalByEvent.end())
        found->second->send(response);
    else
        logger().logWarning("Unknown event received: " + name);
}

void EventReceiverImplementation::onReconnected()
{
    delayedCalls().create(RECOVERY_DELAY_SECONDS, {this, &EventReceiverImplementation::requestEventLog});
}

void EventReceiverImplementation::requestEventLog()
{
    // No options are passed, so a failed call does not reach replayMissedEvents, which therefore
    // reads the data without looking at the error.
    AppSYS::sapi->pushRequest(SAPIRequest("user.events.get"), {this, &EventReceiverImplementation::replayMissedEvents});
}

void EventReceiverImplementation::replayMissedEvents(const SAPIResult& eventLog)
{
    std::vector<Value> messages = eventLog.data.value().items();
    // The gap check below needs ascending ids.
    std::ranges::stable_sort(messages, {}, eventId);

    int count = 0;
    for (const Value& message : messages) {
        const int id = eventId(message);
        if (wasReceived(id))
            continue;
        // A gap means an event is lost for good, so the replay stops here. With 0 to 4 and 6
        // received, a log of 5, 6, 7 replays 5, skips 6 and replays 7; without 5 in the log, 7 is
        // fatal.
        if (const int lastValid = lastValidId(); id != lastValid + 1)
            return AppSYS::fatalErrorManager->triggerFatalError(ErrorProxyFactory::create(
                fmt::format("Failed to recover from disconnect. last valid id = {} next id = {}", lastValid, id)));
        ++count;
        // As with live events, a handler that throws does not cost the events after it.
        runtime::guarded([&] { recieveEvent(message); });
    }
    logger().logSAPI(fmt::format("Recovered from disconnect, new events: {}", count));
}

void EventReceiverImplementation::noteReceived(int id)
{
    if (wasReceived(id))
        return;
    _receivedBeyond.insert(id);
    // Absorbs ids that had arrived early: with the run at 4 and 6 and 7 kept apart, receiving 5
    // moves the run to 7 and empties the set.
    while (_receivedBeyond.erase(_unbrokenUpTo + 1) > 0)
        ++_unbrokenUpTo;
}

bool EventReceiverImplementation::wasReceived(int id) const
{
    return (id >= 0 && id <= _unbrokenUpTo) || _receivedBeyond.contains(id);
}

} // namespace mq::sapi
