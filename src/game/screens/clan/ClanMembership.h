#pragma once

#include "game/data/Player.h"

/// The player's side of the clan, as the clan screens read it.
namespace mq::game {

inline PlayerClanData& membership()
{
    return Player::instance()->clan;
}

/// None without a clan.
inline const Ref<ClanData>& playersClan()
{
    return membership().clan;
}

inline bool isInClan()
{
    return membership().hasClan() && playersClan();
}

/// -1 without a clan.
inline int playersRank()
{
    const auto member = playersClan() ? playersClan()->uidToMember(Player::instance()->uid()) : nullptr;
    return member ? member->rank : -1;
}

} // namespace mq::game
