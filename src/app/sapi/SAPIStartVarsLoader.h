#pragma once

#include "platform/core/Handler.h"
#include "platform/core/Value.h"

namespace mq::app {

/// Asks the web service's parameter page for a player's launch parameters.
struct SAPIStartVarsLoader {
    /// The parameters, or an absent value and the text of the failure.
    using ResultHandler = Handler<const Value&, const std::string&>;

    /// The address of the last request.
    static inline std::string lastRequest;

    /// `extraParams` is appended to the query as it is.
    static void load(const ResultHandler& resultHandler, const std::string& projectName,
                     const std::string& platformCode, const std::string& pidParamKey, const std::string& pid,
                     const std::string& extraParams = {});
};

} // namespace mq::app
