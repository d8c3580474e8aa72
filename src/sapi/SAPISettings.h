#pragma once

#include <cstdint>

namespace mq {
class DataProxy;
}

namespace mq::sapi {

/// The time-outs and switches of the server API, in milliseconds unless noted. Every use reads the current value.
struct SAPISettings {
    static constexpr std::uint32_t NO_IDLE_TIMEOUT = 4294967295;

    static inline int slowRequestTimeout = 5000;
    static inline int maxRequestTimeout = 10000;
    /// Attempts in one outage; 0 for no limit.
    static inline int socketReconnectLimit = 5;
    static inline int socketReconnectMaxTimeout = 60000;
    static inline std::uint32_t idleErrorTimeout = NO_IDLE_TIMEOUT;
    /// HTTP calls send one JSON body instead of form fields.
    static inline bool useNewHTTPLoader = false;
    /// Seconds after the last send at which the keep-alive call goes out.
    static inline int sessionTimeout = 2147483647;
    static inline bool idleDisabled = false;

    /// From the control values; a missing key keeps the current value.
    static void load(const DataProxy& data);
};

} // namespace mq::sapi
