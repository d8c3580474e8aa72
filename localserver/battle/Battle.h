#pragma once

#include "localserver/battle/Match.h"

namespace mq::server {

/// The numbers are those of "battle.type" in the login answer.
enum class BattleKind { Matchmaking, Pve, Friendly, Practice };

/// A match and the players around it. Whoever prepares one decides through its signals what it costs and brings.
struct Battle : Object {
    enum class Phase { Prepared, Running, Ended, Cancelled };

    Battle(BattleKind battleKind, const battle::BattleLibs& libraries, Seats players, int arena, Random& random)
        : kind(battleKind), arenaId(arena), seats(std::move(players)), match(libraries, seats, arena, random)
    {
    }

    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }

    /// Each is sent within a transaction. A battle either ends or is cancelled, and may be cancelled unstarted.
    Signal onStarted;
    Signal1<Battle&> onEnded;
    Signal onCancelled;

    const BattleKind kind;
    const int arenaId;
    const Seats seats;
    Match match;
    /// Each side's "battle.result", for the handlers of `onEnded` to fill.
    std::array<Value, 2> results = {Value::object(), Value::object()};

    Phase phase = Phase::Prepared;
    /// When the phase began, by runtime::getTimer().
    std::int64_t since = 0;
    std::array<bool, 2> isReady = {seats[0].isBot, seats[1].isBot};
    std::array<int, 2> commandsSent = {};
};

} // namespace mq::server
