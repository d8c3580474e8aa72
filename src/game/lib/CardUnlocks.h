#pragma once

#include "game/lib/LibraryLinks.h"
#include "util/DataProxy.h"

namespace mq::game {

/// What the two kinds of arena share: a list of cards that they unlock.
namespace CardUnlocks {

/// The numbers of a list, as ids.
std::vector<int> readIds(const DataProxy& data, std::string_view path);
/// Whether the player's cards and the asset table are there to link to.
bool canLink();
/// The player's cards with these ids, in order; ids that name no card are left out.
std::vector<Ref<CardData>> link(const std::vector<int>& cardIds);

} // namespace CardUnlocks

} // namespace mq::game
