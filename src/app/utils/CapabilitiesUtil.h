#pragma once

#include "platform/core/Value.h"

/// Describes the device for the log and the server's statistics.
namespace mq::app::CapabilitiesUtil {

/// Three lines, and a fourth with the local time.
std::string getInfo(bool withTime = true);
/// Has only the keys whose values are known.
Value getInfoObject();
/// Adds the device's fields of the "session" request to an object.
void fillUpStatsObject(Value stats);

} // namespace mq::app::CapabilitiesUtil
