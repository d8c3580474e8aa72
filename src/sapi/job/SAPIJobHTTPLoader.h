#pragma once

#include "platform/net/HttpLoader.h"
#include "sapi/job/SAPIJobLoader.h"

namespace mq::sapi {

/// Posts a call to the API host and reads the body of the reply.
class SAPIJobHTTPLoader final : public SAPIJobLoader {
public:
    static constexpr std::string_view TYPE = "http";

    SAPIJobHTTPLoader();

    void load(const Ref<SAPIJob>& job, const Handler<>& onLoaded, const SendHandler& onSend) override;

private:
    void onProgress(std::int64_t loaded, std::int64_t total);
    void onResponse(net::HttpResponse& response);
    void parseBody(const Bytes& body);
    void endJobSoon();

    std::vector<net::HttpHeader> _headers;
    Weak<net::HttpLoader> _loader;
    runtime::TimerId _nextStep = 0;
};

} // namespace mq::sapi
