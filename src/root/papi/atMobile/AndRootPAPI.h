#pragma once

#include "root/papi/BaseIFrameRootPAPI.h"
#include "root/papi/atMobile/PlayerIdentity.h"

namespace mq {
struct ContentResult;
}

namespace mq::app {

/// Gets the launch parameters on a device: finds the player's id or has one made, and asks the web service for that
/// player's parameters. Its failures are thrown, and end as the launcher's uncaught errors.
class AndRootPAPI final : public BaseIFrameRootPAPI {
public:
    AndRootPAPI();

    void getStartVars(const StartVarsHandler& resultCallback) override;

private:
    void tryRequestPermissions();
    void onPermissionAnswered();
    void generateNewIdentity();
    void onGotID(const PlayerIdentity& identity);
    void onGotStartVars(const ContentResult& result, const std::string& pidsig);

    StartVarsHandler _resultCallback;
};

} // namespace mq::app
