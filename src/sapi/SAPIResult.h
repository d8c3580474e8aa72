#pragma once

#include "platform/core/Handler.h"
#include "sapi/SAPIError.h"
#include "util/DataProxy.h"

namespace mq::sapi {

/// What the callback of a server call receives.
struct SAPIResult {
    /// The answer's "response"; tests false when there was none.
    DataProxy data;
    /// Only for a failed call whose options have `passSAPIError`.
    std::optional<SAPIError> error;
    /// The earlier data kept by copyFrom().
    std::vector<DataProxy> partData;

    static SAPIResult createEmpty() { return {}; }

    void copyFrom(const SAPIResult& other, bool keepData = false)
    {
        if (keepData && data)
            partData.push_back(data);
        data = other.data;
        error = other.error;
    }
};

using SAPICallback = Handler<const SAPIResult&>;

} // namespace mq::sapi
