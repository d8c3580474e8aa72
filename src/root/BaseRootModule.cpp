/*
 * Brings up the application module in a chain of callbacks and shows the progress in a view. Being
 * added to the stage leads through preStartHook() to start(), which sets up the logger, the view
 * and the handlers and asks for the start variables. Their arrival starts the loading of the
 * module, which is checked against the project and platform in RootSYS, initialised and started.
 * The last step takes the handlers away before it drops the objects they use.
 */
#include "root/BaseRootModule.h"

#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "root/LogMasks.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "root/view/RootView.h"
#include "util/ErrorProxy.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

constexpr double FRAME_RATE = 60;

} // namespace

void BaseRootModule::log(const std::string& text)
{
    rootLog(text);
}

void BaseRootModule::init()
{
    // Comes first because the platform code is read from it.
    _papi = createPAPI();
    RootSYS::projectName = _projectName;
    RootSYS::platformCode = _papi->code();
    onAddedToStage.addHandler({this, &BaseRootModule::onStage});
}

void BaseRootModule::onStage()
{
    RootSYS::rootStartStamp = runtime::getTimer();
    // The start must run once, even if the module is later taken off the stage and added again.
    onAddedToStage.removeHandler({this, &BaseRootModule::onStage});
    preStartHook({this, &BaseRootModule::start});
}

void BaseRootModule::start()
{
    RootSYS::logger = create<RootLogger>();
    RootSYS::rootSprite = this;
    setMouseEnabled(_papi->getMouseEnabledPolicy());
    runtime::setFrameRate(FRAME_RATE);

    _view = create<RootView>(_papi->getRootSkin());
    addChild(_view);
    // The view has to exist by now, since updateBaseSize() uses it unchecked.
    updateBaseSize();

    runtime::Stage::instance().onKeyDown.addHandler({this, &BaseRootModule::onStageKeyDown});
    runtime::onUncaughtError().addHandler({this, &BaseRootModule::onUncaughtError});
    _papi->startTrackingBaseResize({this, &BaseRootModule::updateBaseSize});

    log("source url: file://" + runtime::executableFolder().string());
    log(fmt::format("project: {}-{}", RootSYS::projectName, RootSYS::platformCode));
    setStatusMessage("initializing");
    // The hand-over may come before this returns, and drops the field.
    Ref(_papi)->getStartVars({this, &BaseRootModule::onGotStartVars});
}

void BaseRootModule::updateBaseSize()
{
    log(fmt::format("base size: {} x {}", _papi->getBaseWidth(), _papi->getBaseHeight()));
    _view->resize(_papi->getBaseWidth(), _papi->getBaseHeight());
}

void BaseRootModule::setStatusMessage(const std::string& text)
{
    log("[status] " + text);
    if (_view)
        _view->setStatusMessage(text);
}

void BaseRootModule::onStageKeyDown(const runtime::KeyEvent& event)
{
    if (event.key == runtime::Key::F12 && event.modifiers.shift)
        toggleLogView();
}

void BaseRootModule::toggleLogView()
{
    if (_view)
        _view->toggleLog(RootSYS::logger->strings());
}

void BaseRootModule::onUncaughtError(const Error& error)
{
    setFatalError("[uncaught error] " + ErrorProxyFactory::create(error).toString());
}

void BaseRootModule::setFatalError(const std::string& text)
{
    log("[fatal error] " + text);
    setStatusMessage("fatal error occured!");
}

void BaseRootModule::onGotStartVars(const Value& vars, const std::optional<std::string>& error)
{
    // An error ends the chain here: nothing is stored and no loading begins.
    if (error) {
        setFatalError("can't get flashvars >>> " + *error);
        return;
    }
    RootSYS::startVars = vars;
    // The log gets what hidePidSig() returns, while RootSYS::startVars holds the variables as they
    // came.
    log("flashvars: " + toJson(hidePidSig(vars)));
    RootSYS::urlProtocol = vars["game"]["protocol"].toString() + "//";
    RootSYS::tryMode = RootSYS::localMode || vars["game"]["authvars"]["try"].truthy();

    setStatusMessage("loading");
    log("loading app-module...");
    loadAppModule({this, &BaseRootModule::onAppModuleLoadingProgress},
                  {this, &BaseRootModule::onAppModuleLoadingResult});
}

void BaseRootModule::onAppModuleLoadingProgress(double ratio)
{
    // Keeps the bar from running backwards: 0.3 after 0.4 still shows 0.4. Ratios above 1 are cut
    // to 1 for display.
    _highestProgress = std::max(_highestProgress, ratio);
    _view->setProgressRatio(std::min(1.0, _highestProgress));
}

void BaseRootModule::onAppModuleLoadingResult(const Ref<IBaseAppModule>& content,
                                              const std::optional<std::string>& error)
{
    if (error || !content) {
        // A missing module without an error text counts as a failure too, and value_or() supplies
        // the words.
        setFatalError("app-module loading failed >>> " + error.value_or("content is null"));
        return;
    }
    // Fills the bar even if the loader's last report was below 1.
    onAppModuleLoadingProgress(1);
    log("app-module loading complete");
    setStatusMessage("checking");

    // Both names must match before the module is kept or initialised.
    if (content->projectName() != RootSYS::projectName || content->platformCode() != RootSYS::platformCode) {
        setFatalError(fmt::format("app module project/platform mismatch: root is {}-{}, app is {}-{}",
                                  RootSYS::projectName, RootSYS::platformCode, content->projectName(),
                                  content->platformCode()));
        return;
    }
    setStatusMessage("preparing");
    log("app-module init...");
    // Stored before initialize(), because onAppModuleInitDone() calls the module through this
    // field and may run before that call returns.
    _appModule = content;
    _appModule->initialize({this, &BaseRootModule::onAppModuleInitDone});
}

void BaseRootModule::onAppModuleInitDone()
{
    removeChild(_view);
    // The handlers and the resize tracking go before the resets below, since updateBaseSize() uses
    // _papi and _view without a check and toggleLogView() needs the logger. From here on, uncaught
    // errors no longer reach setFatalError() through this class.
    runtime::Stage::instance().onKeyDown.removeHandler({this, &BaseRootModule::onStageKeyDown});
    runtime::onUncaughtError().removeHandler({this, &BaseRootModule::onUncaughtError});
    _papi->stopTrackingBaseResize();

    log("app-module start");
    // The application copies the launcher's log as it starts.
    _appModule->start();

    // _appModule is not reset, so this object keeps its reference to the running application.
    _papi.reset();
    _view.reset();
    RootSYS::logger.reset();
}

} // namespace mq::app
