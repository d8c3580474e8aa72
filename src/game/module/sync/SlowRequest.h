#pragma once

#include "sapi/IBaseSAPI.h"

namespace mq::game {

/// Sends a call that may take `timeout` milliseconds, and puts the server API's own time-out back however it ends.
/// Its content stays out of error reports. A call that fails gives the callback an empty result.
void sendSlowRequest(const sapi::SAPIRequest& request, int timeout, const sapi::SAPICallback& callback = {});

} // namespace mq::game
