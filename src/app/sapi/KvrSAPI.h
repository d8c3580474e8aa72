#pragma once

#include "app/sapi/AppSAPI.h"

namespace mq::app {

/// The game's server API. It gives the opening of the socket four attempts, a second apart, before the fatal error.
class KvrSAPI : public AppSAPI {
public:
    using AppSAPI::AppSAPI;

protected:
    void onInitComplete(const sapi::SocketEvent& event) override;

private:
    void initSocketAgain();

    int _failureCount = 0;
};

} // namespace mq::app
