#pragma once

#include "game/model/BattleType.h"
#include "game/module/IModeManager.h"
#include "platform/core/Value.h"

#include <optional>

/// The three battle modes as the game manager and the main mode see them.
namespace mq::game {

struct ReplayData;

class IBattleMode : public virtual IModeManager {
public:
    // Each of these sets the flow that the next activation runs.
    virtual void setStartFlow(const Value& state, BattleType type) = 0;
    virtual void setPvEFlow(BattleType type) = 0;
    virtual void setPracticeFlow() = 0;
    /// Takes up the battle that was running at login.
    virtual void setResumeFlow() = 0;

    /// Nothing before the first battle of this run.
    virtual std::optional<BattleType> lastBattleType() const = 0;
    /// The "battle.result" event of the last battle; absent when none came.
    virtual Value lastBattleResult() const = 0;
    /// What the server says of the player's battle after a reconnect, in the form of the login's "battle" branch.
    virtual void checkServerBattle(const Value& record) = 0;
};

class IReplayMode : public virtual IModeManager {
public:
    /// `origin` is one of ReplayData's.
    virtual void loadData(const Ref<ReplayData>& replay, const std::string& origin) = 0;
    virtual const std::string& origin() const = 0;
};

class ITutorialBattleMode : public virtual IModeManager {
public:
    /// Builds the start state of the player's next tutorial battle.
    virtual void loadState() = 0;
};

/// The report of a battle that went out of sync, which stays on the device until it has been uploaded.
class ISyncReportStore {
public:
    virtual ~ISyncReportStore() = default;

    virtual bool hasUnuploadedDump() const = 0;
    /// The callback takes whether it succeeded.
    virtual void tryReuploadLastDump(const Handler<bool>& callback) = 0;
    virtual void deleteLastDump() = 0;
};

/// Filled by game/module/Registrations.cpp. A launch of a mode that is missing here logs a warning and does nothing.
struct BattleModes {
    Ref<IBattleMode> battle;
    Ref<IReplayMode> replay;
    Ref<ITutorialBattleMode> tutorialBattle;
    Ref<ISyncReportStore> syncReports;
};

} // namespace mq::game
