/*
 * Raises the shared request time-out for a call and restores it when the last overlapping call has
 * ended, by answer or by drop.
 */
#include "game/module/sync/SlowRequest.h"

#include "app/AppSYS.h"
#include "sapi/SAPISettings.h"

#include <utility>

namespace mq::game {

void sendSlowRequest(const sapi::SAPIRequest& request, int timeout, const sapi::SAPICallback& callback)
{
    using sapi::SAPISettings;

    // Such calls may overlap; only the first sees the usual time-out.
    static int pendingCalls = 0;
    static int usualTimeout = 0;
    if (pendingCalls++ == 0)
        usualTimeout = SAPISettings::maxRequestTimeout;
    // With a usual value of 10, overlapping calls of 60 and 90 set 60, then 90; 10 returns only
    // after both have ended.
    SAPISettings::maxRequestTimeout = timeout;

    const auto onEnd = [callback](const sapi::SAPIResult& result) {
        if (--pendingCalls == 0)
            SAPISettings::maxRequestTimeout = usualTimeout;
        // Called after the restoring, so a request made in the callback meets the usual time-out
        // if no slow call is left.
        callback(result);
    };
    AppSYS::sapi->pushRequest(
        request, unowned(onEnd),
        sapi::SAPIOptions{.dropCallback = unowned([onEnd] { onEnd({}); }), .logContentIsReportable = false});
}

} // namespace mq::game
