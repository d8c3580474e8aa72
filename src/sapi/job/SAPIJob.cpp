/*
 * Numbers each call and gives it its own copy of the request.
 */
#include "sapi/job/SAPIJob.h"

namespace mq::sapi {

namespace {

int nextJobId()
{
    static int lastId = 0;
    return ++lastId;
}

} // namespace

SAPIRequestWrapper::SAPIRequestWrapper(const SAPIRequest& source) : SAPIRequest(source.method), _sourceRequest(source)
{
    // Copying one by one fills a new object, so the caller's shared parameters stay untouched.
    for (const auto& [key, value] : source.params().members())
        setParam(key, value);
}

SAPIJob::SAPIJob(const SAPIRequest& request, SAPICallback callback, const std::optional<SAPIOptions>& options)
    : id(nextJobId()), request(request), callback(std::move(callback)),
      options(options.value_or(SAPIOptions{.needCheckTimeout = false}))
{
}

// Forgets the last attempt's outcome, while the redirect and resend counts and the first send
// stamp carry on.
void SAPIJob::clearForRedirect()
{
    data = {};
    error.reset();
    sapiError.reset();
    extSendStamp = 0;
    extResponseStamp = 0;
}

} // namespace mq::sapi
