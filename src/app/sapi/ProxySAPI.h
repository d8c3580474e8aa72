#pragma once

#include "app/sapi/KvrSAPI.h"

namespace mq::sapi {
class Client;
}

namespace mq::app {

/// The game's server API with a second connection, to a developer's message proxy on this machine: requests whose
/// method begins with "world" or "dev" go there instead of to the game server, and whatever the proxy sends arrives as
/// if the game server had pushed it. The developer launch configuration's `overrideSAPI` chooses it.
class ProxySAPI final : public KvrSAPI {
public:
    using KvrSAPI::KvrSAPI;

    /// Set by the first connection, and kept.
    bool isConnected = false;

    /// A request for the proxy enters no queue and gets no answer; it throws while the proxy is not connected.
    void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback = {},
                     const std::optional<sapi::SAPIOptions>& options = {}) override;
    /// Connects again to the same place.
    void tryToConnect();

private:
    void init() override;
    void onProxyConnected();
    void onMessageIn(sapi::Client& client, const Value& message);

    Ref<sapi::Client> _client;
};

} // namespace mq::app
