#pragma once

#include "game/model/drop/PriceItems.h"
#include "localserver/Server.h"

/// Each domain of requests has a file here, with one function that enters its methods into the server's table.
namespace mq::server {

void installAllMethods(Server& server);

void installSessionMethods(Server& server);
void installCardMethods(Server& server);
void installChestMethods(Server& server);
void installMarketMethods(Server& server);
void installProgressMethods(Server& server);
void installSettingsMethods(Server& server);
void installProfileMethods(Server& server);
void installBattleMethods(Server& server);
void installPveMethods(Server& server);
void installReplayMethods(Server& server);
void installClanMethods(Server& server);
void installClanChatMethods(Server& server);
void installAdministratorMethods(Server& server);

inline constexpr double DAY = 24 * 60 * 60 * 1000;

/// Whether a moment has come. The client only estimates server time, so it may be a little early.
bool hasCome(double stamp);

/// Refuses the request unless the account can pay.
void charge(Account& account, const game::BasePriceItem& price, std::optional<int> cardId = {});
void charge(Account& account, int currencyId, double amount);

/// Keeps what the player has just opened for the reconnect to tell, under the "ticket" that came with the request: a
/// client whose answer was lost shows it then. `reward` holds the chest's "chest" and "drop", or the pack's "market".
void noteLastDrop(const Call& call, Value reward);

/// Adds to the count of an achievement's action, and tells the player of each level that this reaches.
void countAction(Server& server, Account& account, const std::string& action, int times = 1);

} // namespace mq::server
