/*
 * Overwrites the shared settings with control values, passing each current value as the fallback,
 * so a partial set changes only the keys it contains.
 */
#include "sapi/SAPISettings.h"

#include "util/DataProxy.h"

namespace mq::sapi {

void SAPISettings::load(const DataProxy& data)
{
    slowRequestTimeout = data.getInt("slowRequestTimeout", true, slowRequestTimeout);
    maxRequestTimeout = data.getInt("maxRequestTimeout", true, maxRequestTimeout);
    socketReconnectLimit = data.getInt("socketReconnectLimit", true, socketReconnectLimit);
    socketReconnectMaxTimeout = data.getInt("socketReconnectMaxTimeout", true, socketReconnectMaxTimeout);
    // The reader wraps, so both 4294967295 and -1 turn the check off.
    idleErrorTimeout =
        static_cast<std::uint32_t>(data.getInt("idleErrorTimeout", true, static_cast<int>(idleErrorTimeout)));
    useNewHTTPLoader = data.getBool("useNewHTTPLoader", true, useNewHTTPLoader);
    sessionTimeout = data.getInt("sessionTimeout", true, sessionTimeout);
    // Derived from the timeout just read, so it must come after it; a later load with a finite
    // timeout turns the check back on.
    idleDisabled = idleErrorTimeout == NO_IDLE_TIMEOUT;
}

} // namespace mq::sapi
