#pragma once

#include "app/IBaseGame.h"
#include "root/atMobile/DeviceRootModule.h"

namespace mq::app {

class Splash;

/// The program's entry object: the launcher with its splash, its question about a signed configuration and its error
/// picture. The application module is part of the program, so no code is ever downloaded.
class AndRootModule final : public DeviceRootModule {
public:
    explicit AndRootModule(GameFactory gameFactory) : _gameFactory(std::move(gameFactory)) {}

private:
    Ref<IBaseRootPAPI> createPAPI() override;
    void preStartHook(const Handler<>& start) override;
    void loadAppModule(const Handler<double>& progressHandler, const ModuleHandler& resultHandler) override;
    void onAppModuleInitDone() override;
    void setFatalError(const std::string& text) override;

    void addConfirm(const Handler<>& start);
    void applyConfig();

    GameFactory _gameFactory;
    /// None when the confirmation is shown instead.
    Ref<Splash> _splash;
};

/// Starts the whole client on the stage, with or without a window, under the present `runtime::settings()`. The rest
/// happens as frames run. Call it once in a process.
void launchClient(const GameFactory& gameFactory);

} // namespace mq::app
