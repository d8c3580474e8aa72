#pragma once

#include "app/papi/BaseAppPAPI.h"
#include "root/papi/atMobile/AndCorePAPI.h"
#include "util/process/SerialProcess.h"

namespace mq::app {

/// The device knows nothing of the player but the id.
class AndBaseAppPAPI final : public BaseAppPAPI {
public:
    AndBaseAppPAPI() : BaseAppPAPI(AndCorePAPI::instance()) {}

    Ref<IAsyncProcess> createSAPIAuthDataGatheringProcess(const Ref<SAPIAuthData>&) override
    {
        return create<SerialProcess>();
    }
};

} // namespace mq::app
