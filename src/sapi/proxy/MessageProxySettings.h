#pragma once

namespace mq::sapi {

/// Where the developer's message proxy listens: always this machine.
struct MessageProxySettings {
    static constexpr const char* IP = "127.0.0.1";
    /// Tests move it to a free port.
    static inline int PORT = 7001;
};

} // namespace mq::sapi
