#pragma once

#include "localserver/model/Account.h"

namespace mq::server {
class Server;
}

/// Offers of a friendly battle in a clan's chat. Everything here needs a transaction.
namespace mq::server::friendlies {

/// Posts a member's offer in place of any earlier one, and gives the message's id.
std::string offer(Server& server, const Account& host, int arenaId, const std::string& text);
/// Whether the offer is still open, and both players are free to fight.
bool canAccept(const Server& server, const Account& guest, const Value& offer);
/// Calls the host to the battle and gives its start state. The offer stays in the chat until the battle is over.
Value accept(Server& server, const Account& guest, Value offer);
/// Takes back the member's offer, unless it has been accepted.
void withdraw(Server& server, const Account& host);

} // namespace mq::server::friendlies
