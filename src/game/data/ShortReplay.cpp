/*
 * Reads a recorded battle from the outside in: the replay loads its players, each player loads a
 * deck, and each card looks up its library entry. The lookups go through the `CardAdaptedLibrary`
 * and `Player` singletons, so both must exist first.
 */
#include "game/data/ShortReplay.h"

#include "game/data/Player.h"
#include "game/data/Records.h"
#include "game/lib/AdaptedLibraries.h"

#include <algorithm>

namespace mq::game {

void ReplayCardData::load(const DataProxy& data)
{
    libId = data.getInt("cardId");
    index = data.getInt("index");
    level = data.getInt("level");
    lib = CardAdaptedLibrary::instance()->getItem(libId);
}

void ReplayPlayerInfo::load(const DataProxy& data)
{
    level = data.getInt("level");
    name = data.getString("name", true);
    pid = data.getString("pid");
    rate = data.getInt("rate");
    rateDiff = data.getInt("rateDiff", true);
    score = data.getInt("score", true);
    uid = trunc64(data.getNumber("uid", true));
    // Anything but an object here leaves the clan fields as they were, which is 0 and empty for a
    // new record.
    if (data.value()["clan"].isObject()) {
        clanIcon = data.getInt("clan.icon");
        clanTitle = data.getString("clan.title");
        clanID = data.getInt("clan.id");
    }
    cards = loadRecords<ReplayCardData>(data.getList("cards"));
    // Cards with the same index keep the order in which they were received.
    std::ranges::stable_sort(cards, {}, &ReplayCardData::index);
}

std::string scoreText(const std::vector<ReplayPlayerInfo>& players)
{
    // With a single player at score 2 the text is "2 : 0".
    const auto score = [&](std::size_t i) { return std::to_string(i < players.size() ? players[i].score : 0); };
    return score(0) + " : " + score(1);
}

void ShortReplay::load(const DataProxy& data)
{
    creation = data.getNumber("creation");
    views = data.getInt("views", true);
    id = data.getString("_id");
    isViewed = data.getBool("isViewed", true);
    players = loadRecords<ReplayPlayerInfo>(data.getList("players"));
    playersObj = data.getValue("players");
}

const ReplayPlayerInfo* ShortReplay::getUserInfo(bool own) const
{
    // Comparing the pid test with `own` serves both cases: for false, the first player with a
    // different pid matches.
    for (const ReplayPlayerInfo& player : players)
        if ((player.pid == Player::instance()->pid()) == own)
            return &player;
    return nullptr;
}

} // namespace mq::game
