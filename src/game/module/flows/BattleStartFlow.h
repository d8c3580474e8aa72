#pragma once

#include "game/model/BattleType.h"
#include "platform/core/Handler.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

namespace mq::game {

class BattleScreen;
class IBattleInput;
class LockStepManager;

/// Brings an online battle from its start state to the moment when it is on screen and its start time is known.
/// This base serves matchmaking and friendly battles. A flow is used once.
class BattleStartFlow : public Object {
public:
    // What the battle mode takes over when the flow calls back.
    Ref<LockStepManager> server;
    Ref<BattleScreen> screen;
    BattleType type = BattleType::MATCHMAKING;
    /// By the device's calendar, in milliseconds.
    double gameStartedStamp = NaN;
    /// A "battle.result" event that came while the flow ran; else absent.
    Value result;

    void setState(const Value& state, BattleType battleType);
    /// A start that fails does not call back: it tells the game manager.
    virtual void start(const Handler<>& callback);
    /// Ends the flow where it stands.
    virtual void cleanUp();
    /// The server has lost the battle: a flow still running ends as a start that failed, and is not tried again.
    void abandon();

protected:
    virtual void onPreloadingDone();
    virtual void sendStartRequest();
    /// The start request was given up without an answer, as when the connection broke under it.
    void onStartRequestDropped();

    void loadScreen();
    void finish();
    void fail(bool tryAgain);
    bool isFinished() const { return _isFinished; }
    void refuseWhenFinished() const;

    Value initialState;

private:
    void preload();
    Ref<IBattleInput> getInput() const;
    void startBattle(const Value& event);
    void onStartFailed();
    void onResult(const Value& event) { result = event; }
    void resendStartRequest();

    bool _isFinished = false;
    bool _startRequestSent = false;
    int _startRequestsDropped = 0;
    Handler<> _callback;
};

} // namespace mq::game
