#pragma once

#include "sapi/SAPIOptions.h"
#include "sapi/SAPIRequest.h"
#include "sapi/SAPIResult.h"
#include "sapi/ServerTime.h"
#include "sapi/socket/ISocketAPI.h"

namespace mq::sapi {

/// The one road to the game server, reached through `AppSYS::sapi`.
///
///     AppSYS::sapi->pushRequest(SAPIRequest("deck.change", Value::object({{"id", 5}})), {this, &Deck::onChanged},
///                               SAPIOptions{.passSAPIError = true});
class IBaseSAPI {
public:
    virtual ~IBaseSAPI() = default;

    /// Queues a call. One that fails does not reach its callback unless the options ask for that.
    virtual void pushRequest(const SAPIRequest& request, const SAPICallback& callback = {},
                             const std::optional<SAPIOptions>& options = {}) = 0;

    /// The server's clock. It never runs backwards, and all reads within a frame agree.
    virtual std::int64_t currentTimeInSec() = 0;
    virtual double currentTimeInMS() = 0;
    /// Bounds on the server's offset from the device's calendar, for the start of a battle.
    virtual ServerTime& time() = 0;

    virtual ISocketAPI& socket() = 0;
    virtual bool isOffline() const = 0;
};

} // namespace mq::sapi
