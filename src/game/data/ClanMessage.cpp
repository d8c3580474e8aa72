/*
 * Turns a server record into a chat message and answers who gave how many cards to a request.
 * load() wraps read(), which does the real parsing and may throw at a bad field. ClanData::load()
 * later drops the messages that load() has marked as bugged.
 */
#include "game/data/ClanMessage.h"

#include "game/data/Records.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "util/ErrorProxy.h"
#include "util/RandomUtil.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

// Fields that read() had set before it threw keep their values, so check `isBugged` before using
// the rest. The random number keeps ids apart even if two broken records share an id or fail
// before theirs is read.
void ClanMessage::load(const DataProxy& source)
{
    try {
        read(source);
    } catch (const Error& error) {
        isBugged = true;
        // Views are matched to messages by id, so even a broken one needs an id of its own.
        id = fmt::format("bugged message {} {}", id, numberToString(RandomUtil::getUnseededRandom()));
        logger().logError("Bugged Clan Message", ErrorProxyFactory::create(error).toValue());
    }
}

void ClanMessage::read(const DataProxy& source)
{
    id = source.getString("id");
    type = source.getString("type");
    cardId = source.getInt("cardId", true, -1);
    replayId = source.getString("replayId", true);
    // Absent text stays distinct from empty text.
    text = source.getStringOrNull("text", true);
    uid = trunc64(source.getNumber("uid"));
    creation = source.getNumber("creation");
    // The givers' uids arrive as text keys: {"17": 3} becomes giftsByUid[17] = 3.
    for (const auto& [giver, count] : source.getMap("gifted", true))
        giftsByUid[trunc64(stringToNumber(giver))] = count.getInt();
    name = source.getString("name", true);
    incoming = source.getInt("incoming", true);
    rate = source.getInt("rate", true);
    systemType = source.getInt("systemType", true);
    ownName = source.getString("ownName", true);
    ownUid = trunc64(source.getNumber("ownUid", true));
    rank = source.getInt("rank", true);
    ownerRank = source.getInt("ownerRank", true);
    battleStarted = source.getBool("started", true);
    replayType = source.getInt("replayType", true);
    header = source.getString("header", true);
    pid = source.getString("pid", true);
    views = source.getInt("views", true);
    playersForReplay = loadRecords<ReplayPlayerInfo>(source.getList("players", true));
}

int ClanMessage::totalGiftedCards() const
{
    // Summed as a double because two gifts of 2000000000 would already overflow an int; the total
    // is narrowed once, at the end.
    double total = 0;
    for (const auto& [giver, count] : giftsByUid)
        total += count;
    return trunc32(total);
}

int ClanMessage::giftedBy(Uid giver) const
{
    const auto found = giftsByUid.find(giver);
    return found == giftsByUid.end() ? 0 : found->second;
}

} // namespace mq::game
