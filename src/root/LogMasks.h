#pragma once

#include "platform/core/Value.h"

namespace mq::app {

// Each gives what to log in an object's place: the same without the player's and the session's signature. The object
// itself is never changed.

/// For the launch parameters.
Value hidePidSig(const Value& vars);
/// For a request to the game server.
Value maskRequest(const Value& request);
/// For an answer of the game server.
Value maskAnswer(const Value& answer);

} // namespace mq::app
