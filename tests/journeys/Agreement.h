/*
 * Compares the game's own picture of the player with the account that the local server keeps, and
 * words the first difference as a message. Purse, cards, the current deck and the slots of the
 * decks are gone through in this order, and the search stops at the first mismatch. Neither side
 * is changed, so a test can ask again at any point.
 */
#pragma once

#include "game/data/Player.h"
#include "localserver/model/Account.h"

#include <fmt/format.h>

namespace mq::test {

/// The first thing in which the client's purse, cards and decks differ from the server's record of the player, or "".
inline std::string disagreementWithServer(const server::Account& server)
{
    const game::Player& player = *game::Player::instance();
    if (player.money.soft.value() != server.gold)
        return fmt::format("gold {} here, {} on the server", player.money.soft.value(), server.gold);
    if (player.money.hard.value() != server.crystals)
        return fmt::format("crystals {} here, {} on the server", player.money.hard.value(), server.crystals);
    for (const auto& any : player.cards.allCards()) {
        const auto owned = server.cards.find(any->libId);
        // A card without a record on the server counts as 0 copies at level 1, and the client has
        // to show just that, with playerHas false.
        const auto [count, level] =
            owned == server.cards.end() ? std::pair(0, 1) : std::pair(owned->second.count, owned->second.level);
        if (any->playerHas != (owned != server.cards.end()) || any->count.value() != count ||
            any->level.value() != level)
            return fmt::format("card {}: {} copies at level {} here, {} at {} on the server", any->libId,
                               any->count.value(), any->level.value(), count, level);
    }
    if (player.cards.currentDeckIndex.value() != server.currentDeck)
        return fmt::format("deck {} here, {} on the server", player.cards.currentDeckIndex.value(), server.currentDeck);
    for (int index = 0; index < std::ssize(server.decks); ++index) {
        for (int slot = 0; slot < std::ssize(server.decks[index]); ++slot) {
            const auto here = player.cards.deckAt(index)->cardAt(slot);
            // 0 in a server slot stands for an empty one, where the client has no card.
            if ((here ? here->libId : 0) != server.decks[index][slot])
                return fmt::format("deck {} slot {}", index, slot);
        }
    }
    return "";
}

} // namespace mq::test
