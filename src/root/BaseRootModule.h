#pragma once

#include "platform/core/Error.h"
#include "platform/vector/Sprite.h"
#include "root/IBaseAppModule.h"
#include "root/papi/IBaseRootPAPI.h"

namespace mq::runtime {
struct KeyEvent;
}

namespace mq::app {

class RootView;

/// The launcher. Once on the stage it gets the launch parameters, obtains the application module, initialises and
/// starts it, and then stays as `RootSYS::rootSprite` only. Every failure on the way ends in setFatalError().
class BaseRootModule : public vec::Sprite {
public:
    void log(const std::string& text);

protected:
    /// Takes the module, or else an error text.
    using ModuleHandler = Handler<const Ref<IBaseAppModule>&, const std::optional<std::string>&>;

    explicit BaseRootModule(std::string projectName) : _projectName(std::move(projectName)) {}

    void init() override;

    virtual Ref<IBaseRootPAPI> createPAPI() = 0;
    /// May put the start off.
    virtual void preStartHook(const Handler<>& start) { start(); }
    virtual void loadAppModule(const Handler<double>& progressHandler, const ModuleHandler& resultHandler) = 0;
    virtual void onAppModuleInitDone();
    /// Nothing is released: the view stays, and its log can still be opened.
    virtual void setFatalError(const std::string& text);

    void toggleLogView();

private:
    void onStage();
    void start();
    void updateBaseSize();
    void setStatusMessage(const std::string& text);
    void onStageKeyDown(const runtime::KeyEvent& event);
    void onUncaughtError(const Error& error);
    void onGotStartVars(const Value& vars, const std::optional<std::string>& error);
    void onAppModuleLoadingProgress(double ratio);
    void onAppModuleLoadingResult(const Ref<IBaseAppModule>& content, const std::optional<std::string>& error);

    std::string _projectName;
    Ref<IBaseRootPAPI> _papi;
    Ref<RootView> _view;
    Ref<IBaseAppModule> _appModule;
    double _highestProgress = 0;
};

} // namespace mq::app
