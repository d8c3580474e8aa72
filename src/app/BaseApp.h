#pragma once

#include "app/IBaseGame.h"
#include "app/utils/FrameRateMeter.h"
#include "platform/core/Error.h"
#include "root/IBaseAppModule.h"
#include "sapi/statistic/LoadTimeData.h"
#include "util/DataProxy.h"

namespace mq {
class ConditionalProcess;
class ConsoleCommand;
class IDelayedCallManager;
namespace runtime {
struct KeyEvent;
}
namespace sapi {
struct SAPIError;
class SAPIRequest;
} // namespace sapi
} // namespace mq

namespace mq::app {

class BaseAppContent;
class BaseAppPAPI;
class BasePreloadScreen;
class LoadingProgress;
struct SAPIAuthData;
class ServerReporterImplementator;

/// The application frame. initialize() fills AppSYS and puts up the preload screen; start() runs the main loading
/// chain, which logs the player in and initialises the game module, and then starts the game.
///
/// App and AndApp specialise it through the protected hooks.
class BaseApp : public Object, public IBaseAppModule {
public:
    /// The build's stamp, in milliseconds since 1970.
    static constexpr std::int64_t STAMP = 1'487'059'064'634;

    ~BaseApp() override;

    std::string projectName() const final { return _projectName; }
    std::string platformCode() const final;
    void initialize(const Handler<>& onDone) final;
    void start() final;

    void addButtonToLogPanel(const std::string& label, const Handler<>& handler);

    /// These extend what the default checkIsFatalError() takes for fatal: an exact code, or a part of the message.
    static void registerFatalErrorCode(const std::string& code);
    static void registerFatalErrorCodes(const std::vector<std::string>& codes);
    static void registerFatalErrorMessage(const std::string& part);
    static void registerFatalErrorMessages(const std::vector<std::string>& parts);

protected:
    using GameHandler = Handler<const Ref<IBaseGame>&>;

    BaseApp(std::string projectName, int initialFPS, Ref<BaseAppPAPI> papi);

    // Hooks of initialize().
    virtual Ref<IDelayedCallManager> createDelayedCallManager() = 0;
    virtual Ref<BasePreloadScreen> createPreloadScreen() = 0;
    virtual void updateBaseSize();
    virtual void initMessageBoxManager();
    virtual void setupLogSettings() {}

    // Hooks of start().
    virtual void createAndInitSAPI() = 0;
    virtual void createGame(const GameHandler& callback) = 0;
    /// The place to add steps and dependencies.
    virtual void baseMainChainInitHook(ConditionalProcess& chain) = 0;
    virtual void performLoadings(const Handler<>& done) { done(); }
    virtual void parseSapiAuthData(const DataProxy& /*authData*/, const Handler<>& done) { done(); }
    virtual void createAndInitSAPIPanel() {}
    virtual void enableMouseWheelCapture();

    /// Asked about each failed request whose caller does not take the error itself.
    virtual bool checkIsFatalError(const sapi::SAPIError& error) const;
    /// May be called more than once.
    void initUncaughtErrorHandling();
    /// Logs and reports the first error, and ignores all that follow.
    virtual void onUncaughtError(const Error& error);

    Ref<BaseAppContent> _content;
    int _baseWidth = 0;
    int _baseHeight = 0;
    /// The frame's part of the static libraries, until the game has started.
    DataProxy _filteredLibData;

private:
    // BaseApp.cpp
    void initLogs();
    void initSYS();
    static void initBuildInfo();
    void logModuleInfo() const;
    void setupBaseSize();
    void onBaseResize();
    void initContent();
    void initConsole();
    void initPreloadScreen();
    void createAndInitLogPanel();
    static void saveLog();
    void initKeyboardEventsHandling();
    void onKeyDown(const runtime::KeyEvent& event);

    // BaseAppMainChain.cpp
    void addLoadingSteps(ConditionalProcess& chain);
    void addDeveloperSteps(ConditionalProcess& chain);
    void traceProblems() const;
    static void logFontsInfo();
    void startPhase(const std::string& phase);
    void finishPhase(const std::string& phase);
    void createGameModule(const Handler<>& done);
    void initPAPI(const Handler<>& done);
    void applyPlatformTimeLimit();
    void getFilteredLib(const Handler<>& done);
    void captureMouse();
    void createLocale(const Handler<>& done);
    void initErrorLogger();
    Ref<IAsyncProcess> createAuthProcess();
    void sendAuthRequest(const SAPIAuthData& profile, const Handler<>& done);
    void parseAuth(const Handler<>& done);
    static void sendLoadedClientStats();
    Ref<IAsyncProcess> createGameInitProcess();
    void createAndInitPopupMessage();
    void onProcessLoadingDone();
    void logLoadTime(std::int64_t stamp) const;

    std::string _projectName;
    int _initialFPS;
    Ref<BaseAppPAPI> _papi;
    FrameRateMeter _frameRateMeter;
    Ref<BasePreloadScreen> _preloadScreen;
    Ref<ServerReporterImplementator> _serverReporterImplementator;
    bool _ignoreUncaughtErrors = false;

    Ref<ConditionalProcess> _mainChain;
    Ref<LoadingProgress> _loadingProgress;
    Ref<ConsoleCommand> _traceProblemsCommand;
    Ref<IBaseGame> _game;
    /// The login answer, until the chain is done.
    DataProxy _sapiAuthData;
    sapi::LoadTimeData _loadTimeData;
    bool _isPlatformTimeLimitApplied = false;
};

} // namespace mq::app
