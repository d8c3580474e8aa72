/*
 * Fills a player's profile and statistics from the server's answer. `UserData::load` resets the
 * whole object first, so a reused one neither piles up cards nor keeps the clan of the player it
 * held before.
 */
#include "game/data/UserData.h"

namespace mq::game {

void StatisticData::load(const DataProxy& data)
{
    cardFound = data.getInt("cardFound");
    donateTotal = data.getInt("donateTotal");
    favouriteCardID = data.getInt("favouriteCard");
    rateMax = data.getInt("rateMax");
    win = data.getInt("win");
    win3 = data.getInt("win3");
    challengeCards = data.getInt("challenge.cards");
    challengeMaxWinstreak = data.getInt("challenge.maxWinstreak");
    pveBoss = data.getInt("pve.boss");
    pveWin = data.getInt("pve.win");
    tournamentCards = data.getInt("tournament.cards");
    tournamentWin = data.getInt("tournament.win");
    rateAppData = data.getObject("appRate");
}

void UserData::load(const DataProxy& data)
{
    *this = {};
    statisticData.load(data.getChild("info"));
    level = data.getInt("level");
    uid = trunc64(data.getNumber("id"));
    pid = data.getString("pid");
    rate = data.getInt("rate");
    name = data.getString("name", true);
    // An id of 0 must not be stored, since `hasClan()` accepts everything from 0 up; skipped,
    // `clanID` keeps its -1.
    if (const int id = data.getInt("clan.id", true); id > 0) {
        clanID = id;
        rank = data.getInt("clan.rank");
        clanTitle = data.getString("clan.title");
        clanIcon = data.getInt("clan.icon", true);
    }
    for (const DataProxy& record : data.getList("cards")) {
        // The reference points into `cards` and may dangle after the next `emplace_back`, so it
        // must not outlive this pass.
        const Ref<CardData>& card = cards.emplace_back(create<CardData>());
        card->load(record, true);
        card->postLoad();
    }
}

} // namespace mq::game
