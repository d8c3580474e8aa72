#pragma once

#include "game/data/Uid.h"

#include <optional>
#include <string>
#include <string_view>

namespace mq::game {

/// What reads as a player's name wherever one is shown. A player who has not chosen a name yet has none on the
/// server; he is shown by the default name and a number that tells such players apart (a leaderboard's row index,
/// elsewhere the uid), or by the default name alone where no number is known.
std::string nameOrDefault(std::string_view name, std::optional<Uid> number = {});

/// The local player's name as others would read it.
std::string ownShownName();

/// The name given to a player who skips the tutorial, which is where he would have chosen one. A named player's name
/// is made unique by his id; a nameless one takes his default name rather than showing the id to everybody.
std::string nameForSkippedTutorial();

} // namespace mq::game
