#pragma once

#include "game/logicServer/commands/BaseCommand.h"
#include "localserver/battle/Seat.h"

namespace mq::server {

/// The command to stamp for a record that a player sent; throws when it is refused.
///
/// The simulation carries out whatever it is given, so this is the only guard: anybody but an administrator may play
/// a card of their deck and send an emote, bare or wrapped, and nothing else of their record reaches the opponent.
Ref<battle::BaseCommand> admitCommand(const Value& record, const Seat& sender, bool isAdministrator);

} // namespace mq::server
