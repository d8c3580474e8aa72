#pragma once

#include "app/BaseApp.h"

namespace mq::sapi {
class DebugClipboard;
}

namespace mq::app {

class DebugGestureManager;

/// The frame as this game needs it on any platform: the GPU display list, the gestures that open the log, the session's
/// signature, and its own rule for server errors.
class App : public BaseApp {
public:
    /// Every server error is fatal unless its message holds this. The command that cuts the socket off relies on it.
    static constexpr const char* ALLOWED_SAPI_ERROR = "#erifieurbiuirub";

protected:
    explicit App(Ref<BaseAppPAPI> papi);

    void init() override;
    Ref<IDelayedCallManager> createDelayedCallManager() override;
    void updateBaseSize() override;
    void baseMainChainInitHook(ConditionalProcess& chain) override;
    void parseSapiAuthData(const DataProxy& authData, const Handler<>& done) override;
    bool checkIsFatalError(const sapi::SAPIError& error) const override;

    Ref<DebugGestureManager> gestureManager;

private:
    /// A button of the log panel that uploads the whole log for the developers, and the gestures that open the panel.
    void addSendLogButton();
    void sendLog(const std::string& name);
    void addLogGestures();
    void initGpuDisplay(const Handler<>& done);

    Ref<sapi::DebugClipboard> _logClipboard;
};

} // namespace mq::app
