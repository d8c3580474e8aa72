#pragma once

#include "app/sapi/AppSAPI.h"
#include "util/calls/IDelayedCallManager.h"

namespace mq::app {

/// The game's server API. It gives the opening of the socket four attempts, a second apart, and no more than the time
/// a call may take to be sent again, before the fatal error.
class KvrSAPI : public AppSAPI {
public:
    using AppSAPI::AppSAPI;

protected:
    void init() override;
    void onInitComplete(const sapi::SocketEvent& event) override;

private:
    void initSocketAgain();
    void onOpeningBudgetSpent();
    void giveUpOpening();

    int _failureCount = 0;
    bool _hasGivenUp = false;
    DelayedCallHandle _retryCall = 0;
    runtime::TimerId _openingBudgetId = 0;
};

} // namespace mq::app
