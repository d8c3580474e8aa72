#pragma once

#include "app/papi/core/BaseCorePAPI.h"
#include "util/process/IAsyncProcess.h"

namespace mq::app {

struct SAPIAuthData;

/// The platform as the main loading chain needs it, over the core platform API.
class BaseAppPAPI : public Object {
public:
    /// The one made last.
    static inline Ref<BaseAppPAPI> instance;

    void initialize(const Handler<>& callback)
    {
        _core->initialize({this, [this, callback] {
                               baseInitHook();
                               callback();
                           }});
    }

    /// The work that fills the record with what the platform knows.
    virtual Ref<IAsyncProcess> createSAPIAuthDataGatheringProcess(const Ref<SAPIAuthData>& authData) = 0;

    void setExternalProcessesActiveTimeLimit(int limit) { _core->setExternalProcessesActiveTimeLimit(limit); }
    void clearExternalProcessesActiveTimeLimit() { _core->clearExternalProcessesActiveTimeLimit(); }

protected:
    explicit BaseAppPAPI(Ref<BaseCorePAPI> core) : _core(std::move(core)) {}

    void init() override { instance = this; }
    virtual void baseInitHook() {}

    Ref<BaseCorePAPI> _core;
};

} // namespace mq::app
