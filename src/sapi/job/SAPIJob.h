#pragma once

#include "sapi/SAPIOptions.h"
#include "sapi/SAPIRequest.h"
#include "sapi/SAPIResult.h"

namespace mq::sapi {

/// The copy of a caller's request that travels in a job, with "" for every null parameter.
class SAPIRequestWrapper : public SAPIRequest {
public:
    explicit SAPIRequestWrapper(const SAPIRequest& source);

    const SAPIRequest& sourceRequest() const { return _sourceRequest; }
    const Value& sourceParams() const { return _sourceRequest.params(); }

private:
    SAPIRequest _sourceRequest;
};

/// One call and all that happens to it.
struct SAPIJob {
    SAPIJob(const SAPIRequest& request, SAPICallback callback, const std::optional<SAPIOptions>& options);

    void clearForRedirect();

    /// Counts from 1 across all queues; the socket's "requestId".
    const int id;
    const SAPIRequestWrapper request;
    const SAPICallback callback;
    /// The caller's, or the defaults without the time-out check.
    const SAPIOptions options;

    /// The answer's envelope; after an HTTP failure, the text that came with it.
    Value data;
    /// The transport's failure.
    std::optional<ErrorProxy> error;
    std::optional<SAPIError> sapiError;

    /// By the runtime's clock: when the server API and when the transport saw the call leave, and when it ended.
    std::int64_t intSendStamp = 0;
    std::int64_t extSendStamp = 0;
    std::int64_t extResponseStamp = 0;

    /// When a transport first took the call, by the runtime's clock.
    std::optional<std::int64_t> firstSendStamp;
    /// How often the call has been sent again after a lost connection, and redirected since its last answer.
    int resends = 0;
    int redirects = 0;
};

} // namespace mq::sapi
