#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace mq {

namespace sapi {
struct SAPIError;
}

/// Tells the game server about conditions that the developers should know of.
class ServerReporter : public Object {
public:
    /// The reporter created last. Before there is one, reports are dropped.
    static ServerReporter& instance();

    virtual void logInfo(const std::string& code = "unknown", const std::string& message = "unknown",
                         const std::string& stack = "unknown") = 0;
    virtual void logSAPIError(const sapi::SAPIError& error) = 0;

protected:
    void init() override { _instance = this; }

private:
    static inline Ref<ServerReporter> _instance;
};

} // namespace mq
