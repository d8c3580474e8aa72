#pragma once

#include "game/model/BattleType.h"
#include "game/model/IBattleInput.h"

#include <string>

namespace mq::game {

/// Sends commands to the server. They take effect only when it has stamped them and echoed them to both players.
class OnlineBattleInput : public Object, public IBattleInput {
public:
    /// The type of the refusal of a command from a player whom the server knows in no battle.
    static constexpr const char* NOT_IN_BATTLE = "BattleError.NotInBattle";

    /// The channel through which the server takes commands for a battle of that kind.
    static Ref<OnlineBattleInput> forBattle(BattleType type);

    /// An error counts as an answer; the command is not sent again.
    void pushInput(const Ref<battle::BaseCommand>& command, const Handler<>& callback = {}) override;
    bool hasTrouble() const override { return _troubleCount > 0; }

protected:
    virtual std::string getRequestName() const { return "battle.input"; }

private:
    void countTrouble(int change);

    /// The commands whose answers are overdue.
    int _troubleCount = 0;
};

class PracticeBattleInput final : public OnlineBattleInput {
    std::string getRequestName() const override { return "practice.battle.input"; }
};

class PvEBattleInput final : public OnlineBattleInput {
    std::string getRequestName() const override { return "pve.battle.input"; }
};

} // namespace mq::game
