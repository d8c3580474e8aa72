#pragma once

#include "platform/core/Signal.h"

namespace mq::battle {
class BaseCommand;
}

namespace mq::game {

/// The one way by which the battle screen issues battle commands.
class IBattleInput {
public:
    virtual ~IBattleInput() = default;

    /// The callback comes when the command has been answered.
    virtual void pushInput(const Ref<battle::BaseCommand>& command, const Handler<>& callback = {}) = 0;
    /// A command has been waiting unusually long for its answer.
    virtual bool hasTrouble() const = 0;

    Signal onHasTroubleChanged;
    /// The server has refused a command because it knows the player in no battle: it has lost this one.
    Signal onBattleGone;
};

} // namespace mq::game
