#pragma once

#include "localserver/model/Account.h"

namespace mq::server {
class Server;
}

/// Card requests, and the copies that clan mates give to them. Changes need a transaction.
namespace mq::server::donations {

/// Posts the request of a member, starts their wait, and gives the message's id. Refuses a card that is too rare.
std::string request(Server& server, int uid, int cardId);
/// Whether the limits of the giver's arena allow one more copy; having one is another matter.
bool isWithinLimits(const Server& server, const Account& giver, const Value& request);
/// Moves one copy and gives the giver's "drop". A request that is filled leaves the chat.
Value give(Server& server, int giverUid, Value request);
/// What the player was given while away, once: the "gifted" branch of a login answer, or absent.
Value takeUnseenGifts(Server& server, int uid);

} // namespace mq::server::donations
