#pragma once

#include "game/data/CardData.h"
#include "game/data/Uid.h"

namespace mq::game {

/// What a player has done so far.
struct StatisticData {
    void load(const DataProxy& data);

    int cardFound = 0;
    int donateTotal = 0;
    int favouriteCardID = 0;
    int rateMax = 0;
    int win = 0;
    /// Wins with three crowns.
    int win3 = 0;
    int challengeCards = 0;
    int challengeMaxWinstreak = 0;
    int pveBoss = 0;
    int pveWin = 0;
    int tournamentCards = 0;
    int tournamentWin = 0;
    /// The `timer` and `stars` of the rating dialog.
    Value rateAppData;
};

/// A player's public profile.
struct UserData {
    void load(const DataProxy& data);
    bool hasClan() const { return clanID >= 0; }

    StatisticData statisticData;
    int level = 0;
    Uid uid = 0;
    std::string pid;
    int rate = 0;
    std::string name;
    int clanID = -1;
    int rank = 0;
    std::string clanTitle;
    int clanIcon = 0;
    /// The current deck.
    CardList cards;
};

} // namespace mq::game
