#pragma once

#include <cstdint>
#include <string_view>

namespace mq::sapi {

/// Reports how long each server or platform call took, when the launch parameters ask for that.
class RequestDurationReporter {
public:
    static constexpr std::string_view TYPE_SAPI = "SAPI";
    static constexpr std::string_view TYPE_PAPI = "PAPI";
    static constexpr std::string_view RESPONSE_TYPE_OK = "ok";
    static constexpr std::string_view RESPONSE_TYPE_ERROR = "error";
    static constexpr std::string_view RESPONSE_TYPE_RETRY = "retry";

    /// Reads the launch parameters on first use.
    static const RequestDurationReporter& instance();

    /// The stamps are by the runtime's clock: the first two as the caller saw the call, the others as its transport
    /// did.
    void trySendReport(std::string_view kind, std::string_view transport, std::string_view method,
                       std::string_view responseType, std::int64_t sendStamp, std::int64_t doneStamp,
                       std::int64_t transportSendStamp, std::int64_t receiveStamp, double generation = 0) const;

private:
    RequestDurationReporter();

    bool _reportsServerCalls;
    bool _reportsPlatformCalls;
};

} // namespace mq::sapi
