#pragma once

#include <optional>
#include <string>

namespace mq::game {

/// What keeps the player from finding a card.
struct CardLock {
    /// None when the card's arena is open to the player.
    static std::optional<CardLock> of(int cardId);

    /// The short name of where it is found.
    std::string place;
    /// The same as a sentence; empty when no arena unlocks the card.
    std::string message;
};

} // namespace mq::game
