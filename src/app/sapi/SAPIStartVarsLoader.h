#pragma once

#include "platform/core/Handler.h"
#include "platform/core/Value.h"

namespace mq::app {

/// Asks the web service's parameter page for a player's launch parameters.
struct SAPIStartVarsLoader {
    /// Sends of one request whose transfer fails; a page that does not parse is not asked again.
    static constexpr int MAX_ATTEMPTS = 3;

    /// The parameters, or an absent value and the text of the failure.
    using ResultHandler = Handler<const Value&, const std::string&>;

    /// The address of the last request.
    static inline std::string lastRequest;

    /// `extraParams` is appended to the query as it is.
    static void load(const ResultHandler& resultHandler, const std::string& projectName,
                     const std::string& platformCode, const std::string& pidParamKey, const std::string& pid,
                     const std::string& extraParams = {});

private:
    static void request(const std::string& url, const ResultHandler& resultHandler, int attempt);
};

} // namespace mq::app
