#pragma once

#include "game/module/BattleModes.h"
#include "game/module/modeManagers/LiveBattleModeManager.h"
#include "platform/runtime/Runtime.h"

namespace mq {
class ConsoleCommand;
}

namespace mq::game {

class BattleStartFlow;
class GpuWindow;
class SyncDebugger;

/// The mode of every battle that the server takes part in. It runs a start flow, feeds the server's commands to the
/// simulation, and ends the battle once the server's result has come and its end state agrees with the client's.
class BattleModeManager final : public LiveBattleModeManager, public IBattleMode {
public:
    /// Empty unless the mode is active.
    static inline Weak<BattleModeManager> instance;

    /// That of the current or last battle; empty before the first.
    Ref<SyncDebugger> syncDebugger;

    /// For the next activation.
    void setFlow(Ref<BattleStartFlow> flow) { _nextFlow = std::move(flow); }
    void setStartFlow(const Value& state, BattleType type) override;
    void setPvEFlow(BattleType type) override;
    void setPracticeFlow() override;
    void setResumeFlow() override;

    std::optional<BattleType> lastBattleType() const override { return _lastBattleType; }
    Value lastBattleResult() const override { return _lastBattleResult; }
    void checkServerBattle(const Value& record) override;

    void activate() override;
    void deactivate() override;
    void update(int milliseconds) override;

private:
    void init() override;
    void onFlowDone();
    void releaseBlock();
    void starveBotOfMana();
    /// The atlases that neither the battle nor the menus just before it have drawn give the driver's memory back until
    /// the menus return.
    void sendAwayUnusedAtlases();

    void onInput(const Value& message);
    void onBattleResult(const Value& event);
    /// Unless its result has come, the battle is over for the server, which has lost it.
    void onBattleGone();
    /// Its result has come, in the flow or after it.
    bool hasResult() const;

    void leaveBattle();
    void awardStars();
    void showResult(const Ref<battle::WorldState>& endState);
    void onConfirmedBattleResults();
    void reportEarlyExit();

    void onDesync();
    void onDesyncAcknowledged();
    void onDesyncAnswer(bool report);
    void onBattleFinished();

    Ref<BattleStartFlow> _nextFlow;
    Ref<BattleStartFlow> _flow;
    bool _hasBlockedScreen = false;
    bool _leftBattle = false;
    /// The frame in which its loading began.
    std::int64_t _beganFrame = 0;
    runtime::TimerId _unusedAtlasesCall = 0;

    std::optional<BattleType> _lastBattleType;
    Value _lastBattleResult;
    /// The chest kind won, or 0, and its slot.
    int _chest = 0;
    int _chestIndex = 0;
    int _rateDiff = 0;
    /// The player's state was taken up from the server after this battle's result: rating and stars hold it already.
    bool _isSettledByServer = false;

    Weak<GpuWindow> _desyncQuestion;
    /// Registered while a battle runs.
    std::vector<Ref<ConsoleCommand>> _consoleCommands;
};

} // namespace mq::game
