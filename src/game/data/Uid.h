#pragma once

#include <cstdint>

namespace mq::game {

/// The game's own number for a player, as opposed to the platform's `pid`.
using Uid = std::int64_t;

} // namespace mq::game
