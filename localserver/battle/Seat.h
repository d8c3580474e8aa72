#pragma once

#include "localserver/model/Account.h"

#include <array>

namespace mq::server {

/// One side of a battle, as it was when the battle was prepared.
struct Seat {
    struct Card {
        int id = 0;
        int level = 1;
    };

    /// With the account's current deck; a simulated player is played by a bot.
    static Seat of(const Account& account);
    /// The same seat, with towers and cards no stronger than the player's.
    Seat evenWith(const Account& player) const;

    bool holds(double cardId) const;
    /// The player's record in a start state.
    Value playerRecord() const;
    /// The participant's record in a replay.
    Value replayRecord() const;

    /// 0 for a boss.
    int uid = 0;
    std::string pid;
    bool isBot = false;
    std::string name;
    int level = 1;
    int rate = 0;
    /// Absent without a clan.
    Value clan;
    std::vector<Card> cards;
    /// A boss's player abilities.
    Value abilities;
};

/// The first has its home at large y, and is the side that a replay shows as one's own.
using Seats = std::array<Seat, 2>;

} // namespace mq::server
