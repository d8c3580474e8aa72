/*
 * Races a page request against a timer and hands `onDone` either the answer or a time-out error.
 * The two callbacks share one `Call`, which outlives the function because both hold it.
 */
#include "root/papi/WebServiceCall.h"

#include "platform/runtime/Runtime.h"

namespace mq::app {

namespace {

/// The transfer and its time-out, whichever ends first.
struct Call {
    // Weak, so that the shared state does not itself keep the transfer alive.
    Weak<net::HttpLoader> loader;
    runtime::TimerId timeout = 0;
};

} // namespace

void callWebService(const std::string& url, const Handler<const net::HttpResponse&>& onDone)
{
    const auto call = std::make_shared<Call>();
    const auto onAnswer = [call, onDone](const net::HttpResponse& response) {
        // Stops the timer, or it would report a second result later.
        runtime::cancel(call->timeout);
        onDone(response);
    };
    const auto onTimeout = [call, onDone] {
        if (const Ref<net::HttpLoader> loader = call->loader.lock())
            loader->close();
        net::HttpResponse response;
        response.error = net::NetError("Web service request timed out");
        onDone(response);
    };
    call->loader = net::HttpLoader::start({url}, unowned(onAnswer));
    call->timeout = runtime::setTimeout(WEB_SERVICE_TIMEOUT, unowned(onTimeout));
}

} // namespace mq::app
