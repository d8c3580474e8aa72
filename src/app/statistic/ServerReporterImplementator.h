#pragma once

#include "util/ServerReporter.h"

#include <set>

namespace mq {
class DataProxy;
class ErrorProxy;
} // namespace mq

namespace mq::app {

/// Sends error reports of the types that the control values enable. Until setupParams() none is.
class ServerReporterImplementator final : public ServerReporter {
public:
    /// The reporter created last.
    static inline Ref<ServerReporterImplementator> instance;

    /// Takes the answer of the frame's filtered "lib" request.
    void setupParams(const DataProxy& filteredLib);

    void logInfo(const std::string& code = "unknown", const std::string& message = "unknown",
                 const std::string& stack = "unknown") override;
    void logClientError(const ErrorProxy& error);
    void logSAPIError(const sapi::SAPIError& error) override;
    void logPAPIError(const std::string& code = "unknown", const std::string& message = "unknown",
                      const std::string& stack = "unknown");

private:
    void init() override;
    void sendError(const std::string& type, const std::string& code, const std::string& message,
                   const std::string& stack) const;

    std::set<std::string> _enabledTypes;
    bool _isLogExtended = false;
};

} // namespace mq::app
