#pragma once

#include "localserver/model/Random.h"
#include "localserver/store/Accounts.h"

namespace mq::server {

/// Adds the simulated players, who fill the ladder and stand in as opponents, unless they are there already.
void addRoster(const Content& content, Random& random, Accounts& accounts);

/// One of the few simulated players nearest to a rating.
const Account& pickSimulatedPlayer(Random& random, const Accounts& accounts, int rate, int exceptUid = 0);

/// A random deck of those cards, with enough troops to be playable.
std::vector<int> composeDeck(const Content& content, Random& random, std::vector<int> cardPool);

} // namespace mq::server
