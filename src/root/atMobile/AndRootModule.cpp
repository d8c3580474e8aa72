/*
 * Starts the device client and fills in the launcher's steps. Before the start it shows either the
 * splash or, when "env.cfg" passes its check, the two-button question; both paths end by calling
 * `start`. The application module is then created in place, and the splash learns when that has
 * initialised.
 */
#include "root/atMobile/AndRootModule.h"

#include "app/atMobile/AndApp.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "root/LaunchConfig.h"
#include "root/atMobile/AndAppMessageBoxManager.h"
#include "root/atMobile/ConfigConfirmation.h"
#include "root/atMobile/Splash.h"
#include "root/papi/atMobile/AndCorePAPI.h"
#include "root/papi/atMobile/AndRootPAPI.h"

namespace mq::app {

Ref<IBaseRootPAPI> AndRootModule::createPAPI()
{
    return create<AndRootPAPI>();
}

void AndRootModule::preStartHook(const Handler<>& start)
{
    // Merely asks whether the file passes; its switches wait for `applyConfig`.
    if (LaunchConfig::instance().checkConfig(configFile())) {
        addConfirm(start);
        return;
    }
    // Up before the start runs, so that the start's own work passes within the splash's minimum time rather than
    // ahead of it.
    _splash = create<Splash>();
    _splash->addSplash();
    start();
}

void AndRootModule::addConfirm(const Handler<>& start)
{
    const auto confirmation = create<ConfigConfirmation>();
    confirmation->onChosen.addOnce({this, [this, start](bool isDeluxe) {
                                        // "Normal" starts with the file's switches unapplied. For
                                        // "Deluxe" they must be in place before `start` runs.
                                        if (isDeluxe)
                                            applyConfig();
                                        start();
                                    }});
    vec::Stage::instance().addChild(confirmation);
}

void AndRootModule::applyConfig()
{
    LaunchConfig::instance().load(configFile());
    // Must follow `load`, because it reads the `overridePID` that `load` has just set.
    AndCorePAPI::instance()->overridePid();
}

void AndRootModule::loadAppModule(const Handler<double>& progressHandler, const ModuleHandler& resultHandler)
{
    // Nothing is downloaded, so full progress and the result arrive within this very call.
    progressHandler(1);
    resultHandler(create<AndApp>(_gameFactory), std::nullopt);
}

void AndRootModule::onAppModuleInitDone()
{
    DeviceRootModule::onAppModuleInitDone();
    if (_splash)
        _splash->tryRemoveAfterAppInit();
}

void AndRootModule::setFatalError(const std::string& text)
{
    DeviceRootModule::setFatalError(text);
    create<AndAppMessageBoxManager>()->showMessageBox({});
    // The log view opens for a run with an applied configuration; others see just the picture.
    if (LaunchConfig::instance().enabled())
        toggleLogView();
}

void launchClient(const GameFactory& gameFactory)
{
    runtime::guarded([&] { vec::Stage::instance().addChild(create<AndRootModule>(gameFactory)); });
}

} // namespace mq::app
