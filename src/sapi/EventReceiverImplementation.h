#pragma once

#include "platform/core/Signal.h"
#include "sapi/socket/EventReciever.h"

#include <map>
#include <set>

namespace mq::sapi {

struct SAPIResult;

/// Turns each pushed event into a signal, and after a reconnect replays the events that were missed.
/// Create it once the server API exists.
class EventReceiverImplementation final : public EventReciever {
public:
    /// Carries the event's "response".
    using EventSignal = Signal1<const Value&>;

    static constexpr std::string_view START_GAME = "start";
    static constexpr std::string_view INPUT = "command";
    static constexpr std::string_view BATTLE_INPUT = "battle.input";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view BATTLE_FINISHED = "battle.finish";
    static constexpr std::string_view START_SEARCH = "startSearch";
    static constexpr std::string_view BATTLE_STARTED = "battle.started";
    static constexpr std::string_view BATTLE_START_FAILED = "battle.started.failed";
    static constexpr std::string_view CLAN_JOIN = "clan.joinClan";
    static constexpr std::string_view CLAN_USER_LEAVE = "clan.userLeave";
    static constexpr std::string_view CLAN_RANK_CHANGED = "clan.rankChanged";
    static constexpr std::string_view CLAN_SETTINGS_CHANGED = "clan.settingsChanged";
    static constexpr std::string_view CLAN_PID_CHANGED = "clan.pidChanged";
    static constexpr std::string_view CLAN_USER_JOIN = "clan.userJoin";
    static constexpr std::string_view CLAN_MESSAGE = "clan.message";
    static constexpr std::string_view CLAN_MESSAGE_REMOVE = "clan.messageRemove";
    static constexpr std::string_view CLAN_CARD_GIFTED = "clan.cardGifted";
    static constexpr std::string_view CLAN_REJECTED_INVITE = "clan.rejectRequest";
    static constexpr std::string_view CLAN_OPPONENT_FOUND = "battle.opponentFound";
    static constexpr std::string_view CLAN_BATTLE_START = "clan.battleStart";
    static constexpr std::string_view CLAN_USER_ONLINE = "clan.userOnline";
    static constexpr std::string_view CLAN_USER_OFFLINE = "clan.userOffline";
    static constexpr std::string_view CLAN_RATE_CHANGE = "clan.rateUpdate";
    static constexpr std::string_view ACHIEVEMENT = "achievement.process";
    static constexpr std::string_view BATTLE_RESULT = "battle.result";
    static constexpr std::string_view PVE_ENERGY = "pve.energyUpdate";
    static constexpr std::string_view LOGIN_ON_OTHER_DEVICE = "loginOnOtherDevice";
    static constexpr std::string_view CLAN_REPLAY_VIEW = "clan.addView";
    static constexpr std::string_view ARENA_ID_CHANGED = "debug.onFinish";

    static inline Ref<EventReceiverImplementation> instance;

    EventSignal onStartGame;
    EventSignal onInput;
    EventSignal onBattleFinished;
    EventSignal onStartSearch;
    EventSignal onBattleStarted;
    EventSignal onBattleStartFailed;
    EventSignal onOpponentFound;
    EventSignal onBattleResult;

    EventSignal onClanJoin;
    EventSignal onUserLeave;
    EventSignal onRankChanged;
    EventSignal onSettingsChanged;
    EventSignal onPidChanged;
    EventSignal onUserJoin;
    EventSignal onMessageAdded;
    EventSignal onMessageRemove;
    EventSignal onCargGited;
    EventSignal onRegectedInvite;
    EventSignal onClanBattleStarted;
    EventSignal onUserOnline;
    EventSignal onUserOffline;
    EventSignal onClanRateChange;
    EventSignal onClanReplayView;

    EventSignal onError;
    EventSignal onAchievement;
    EventSignal onPVEEnergy;
    EventSignal onLoginOnOtherDevice;
    EventSignal onArenaChanged;

    void recieveEvent(const Value& message) override;

    /// How many received ids the receiver keeps apart from the unbroken run from 0.
    std::size_t idsKeptApart() const { return _receivedBeyond.size(); }

private:
    void init() override;
    void mapEventsToSignals();
    void onReconnected();
    void requestEventLog();
    void replayMissedEvents(const SAPIResult& eventLog);
    int lastValidId() const { return _unbrokenUpTo; }
    void noteReceived(int id);
    bool wasReceived(int id) const;

    std::map<std::string_view, EventSignal*> _signalByEvent;
    /// The server numbers a run's events 0, 1, 2 and so on. Ids received are kept as the end of the unbroken run from
    /// 0 and the few received beyond it, so that a long run does not keep one entry for every event it ever heard.
    int _unbrokenUpTo = -1;
    std::set<int> _receivedBeyond;
};

} // namespace mq::sapi
