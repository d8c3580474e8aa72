#pragma once

#include "game/screens/BaseScreen.h"

#include <functional>

namespace mq::game {

/// What a screen that must fetch its data before each visit hands to prepareAfterFetch(): it is given what to call once
/// the data is there, and what to call when the server API gives up on the request.
using Fetch = std::function<void(const Handler<>& onFetched, const Handler<>& onFailed)>;

/// Loads the screen once `fetch` has its data. A visit whose data never comes is abandoned, so that the old screen
/// stays and takes touches again; a warm-up without a visit just ends, unloaded.
void prepareAfterFetch(BaseScreen& screen, const Fetch& fetch, const Handler<>& onReady);

} // namespace mq::game
