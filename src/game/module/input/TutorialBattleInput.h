#pragma once

#include "game/model/IBattleInput.h"

namespace mq::game {

class LockStepManager;
class TutorialBattleModeManager;

/// Stands in for the server in the tutorial: it stamps each command itself and hands it straight to the battle.
class TutorialBattleInput final : public IBattleInput {
public:
    TutorialBattleInput(Ref<LockStepManager> server, Weak<TutorialBattleModeManager> tutorial);

    /// Calls back at once.
    void pushInput(const Ref<battle::BaseCommand>& command, const Handler<>& callback = {}) override;
    bool hasTrouble() const override { return false; }

private:
    Ref<LockStepManager> _server;
    Weak<TutorialBattleModeManager> _tutorial;
};

} // namespace mq::game
