#pragma once

#include "app/sapi/AppSAPI.h"

namespace mq::app {

/// A server API that completes the answers of "lib" and "authorize" from the device cache. Offline it answers those
/// two from the cache alone, and every other call at once with an empty result.
class DeviceSAPI : public AppSAPI {
public:
    /// The launch parameters could only be had from the cache. One created while this is set starts offline.
    static inline bool hasFailedRequests = false;

    using AppSAPI::AppSAPI;

    void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback = {},
                     const std::optional<sapi::SAPIOptions>& options = {}) override;

    bool isOffline() const override { return _isOffline; }
    void setToOffline() { _isOffline = true; }
    void setToOnline() { _isOffline = false; }

private:
    bool _isOffline = hasFailedRequests;
};

} // namespace mq::app
