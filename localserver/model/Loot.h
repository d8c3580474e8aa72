#pragma once

#include "game/lib/ChestLibrary.h"
#include "localserver/model/Account.h"
#include "localserver/model/Random.h"

namespace mq::server {

/// Rolls what a promise holds, credits it to the account, and gives the "drop" list that tells the client.
/// Cards come from `cardPool`; `share` scales all amounts.
Value grantDrop(const Content& content, Random& random, Account& account, const game::PromiseArrayItem& promise,
                const std::vector<int>& cardPool = {}, double share = 1);

/// The same for a chest, with the cards of its arena.
Value grantChest(const Content& content, Random& random, Account& account, const game::ChestLibItem& chest);

std::vector<int> cardsOfRarity(const Content& content, std::vector<int> cardIds, int rarity);

} // namespace mq::server
