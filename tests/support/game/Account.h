#pragma once

#include "game/data/Player.h"

namespace mq::test {

/// Makes an ordinary account the player and links the libraries; they and a ScriptedSAPI must be there. `changes` is
/// a JSON object whose members replace those of its `game` branch; NOW in it stands for the server time.
Ref<game::Player> logInPlayer(std::string_view changes = "{}");

} // namespace mq::test
