// The start phase of BaseApp: the main loading chain and its steps.

#include "app/AppSYS.h"
#include "app/BaseApp.h"
#include "app/LoadingProgress.h"
#include "app/build/BuildInfo.h"
#include "app/locale/BaseLocale.h"
#include "app/papi/BaseAppPAPI.h"
#include "app/papi/SAPIAuthData.h"
#include "app/screen/BasePreloadScreen.h"
#include "app/statistic/ServerReporterImplementator.h"
#include "app/utils/CapabilitiesUtil.h"
#include "app/utils/MouseEventLog.h"
#include "app/view/BaseAppContent.h"
#include "app/view/BaseAppPopupMessage.h"
#include "app/view/CornerPanels.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "root/LogMasks.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "sapi/IBaseSAPI.h"
#include "sapi/SAPISettings.h"
#include "sapi/statistic/StatisticReporter.h"
#include "util/console/IConsole.h"
#include "util/console/panel/ConsoleDeveloperPanel.h"
#include "util/content/ContentURLBuilder.h"
#include "util/content/loader/ContentLoaderImplementator.h"
#include "util/content/loader/loadProcessFactory/URLLoadProcessFactories.h"
#include "util/log/LoggerImplementator.h"
#include "util/process/ConditionalProcess.h"
#include "util/process/SerialProcess.h"

namespace mq::app {

namespace {

// The share of game initialisation in the chain's progress, against 1 for createLocale and
// parseAuth.
constexpr int GAME_INIT_WEIGHT = 200;

void appLog(const std::string& text)
{
    logger().log("[App] " + text);
}

/// The texts and control values that the frame needs before the game loads its libraries.
Value frameLibraryFilter()
{
    // Wraps the list in one more array, so that it is a single element: {"ids": [["client.system",
    // "client.app", "client.preloader"]]}.
    const auto ids = [](const Value& list) { return Value::object({{"ids", Value::array(std::vector{list})}}); };
    return Value::object({
        {"locale", ids(Value::array({"client.system", "client.app", "client.preloader"}))},
        {"control", ids(Value::array({"client.app", "client.errorLogExtended", "client.errorLogTypes",
                                      "client.supportURL", "client.gameLoadingTimeoutLimit", "client.preloader",
                                      "client.maxRequestTimeout", "client.slowRequestTimeout"}))},
    });
}

void initContentLoader()
{
    const Value& staticUrl = RootSYS::startVars["game"]["staticUrl"];
    // Without a static URL the base is the protocol alone; the check keeps the text of a missing
    // value out of it.
    ContentURLBuilder::baseURL = RootSYS::urlProtocol + (staticUrl.truthy() ? staticUrl.toString() : "");
    AppSYS::contentLoader = create<ContentLoaderImplementator>(create<DefaultURLLoadProcessFactory>());
}

template <class Panel> Ref<Panel> createPanelShownInTryMode()
{
    // The panel is made and returned in either mode, so the content gets one even when it is not
    // shown here.
    const auto panel = create<Panel>();
    if (RootSYS::tryMode)
        panel->show();
    return panel;
}

} // namespace

// Defined here, where the types that the header only declares are complete.
BaseApp::~BaseApp() = default;

// Relies on initialize() being done, since it uses the console and the preload screen. The phase
// "root" ends where "app" begins, and "app" stays open until onProcessLoadingDone().
void BaseApp::start()
{
    _loadTimeData.setStartStamp("root", RootSYS::rootStartStamp);
    finishPhase("root");
    startPhase("app");
    logger().log("ROOT", LoggerContentType::OBJECT_LAZYPACKING, Value::arrayOf(RootSYS::logger->strings()));

    _traceProblemsCommand =
        AppSYS::console->addCommand("traceProblems", {this, &BaseApp::traceProblems},
                                    "Залогировать несработавшие итемы в основной загрузочной цепочке", true);
    initContentLoader();
    // Has to come before the chain runs, because its steps send their requests through
    // AppSYS::sapi.
    createAndInitSAPI();

    _mainChain = create<ConditionalProcess>();
    addLoadingSteps(*_mainChain);
    addDeveloperSteps(*_mainChain);
    // The subclass comes last, so it can tie its own steps to any of those already added.
    baseMainChainInitHook(*_mainChain);

    appLog("start main chain...");
    // Attached before execute(), so that it is there when the first steps finish.
    _loadingProgress = create<LoadingProgress>(_mainChain, _preloadScreen,
                                               RootSYS::startVars["admin"]["progressPercentPerSec"].toNumber());
    _mainChain->execute({this, &BaseApp::onProcessLoadingDone});
}

// The dependencies at the end, not the order of the calls, say what must wait for what. The game
// module, the platform API and the library have none here, so none of them waits for another.
// Whoever adds a step that reads a member filled by another step has to declare that dependency
// too.
void BaseApp::addLoadingSteps(ConditionalProcess& chain)
{
    chain.addAsyncFunc({this, &BaseApp::createGameModule}, "createGame");
    chain.addAsyncFunc({this, &BaseApp::initPAPI}, "initPAPI");
    chain.addAsyncFunc({this, &BaseApp::getFilteredLib}, "getFilteredLib");
    chain.addAsyncFunc({this, &BaseApp::performLoadings}, "privatePerformLoadings");
    chain.addFunc({this, [this] { _content->addContentLoadPanel(create<BaseAppContentLoadPanel>()); }},
                  "contentLoadPanel");
    chain.addFunc({this, &BaseApp::captureMouse}, "captureMouse");
    chain.addAsyncFunc({this, &BaseApp::createLocale}, "createLocale", 1);
    chain.addFunc({this, &BaseApp::initErrorLogger}, "errorLogger");
    chain.addDelayedProcess({this, &BaseApp::createAuthProcess}, "auth");
    chain.addAsyncFunc({this, &BaseApp::parseAuth}, "parseAuth", 1);
    chain.addFunc(&BaseApp::sendLoadedClientStats, "sendLoadedClientStats");
    // The process is to be built only when the step's turn comes: createGameInitProcess() uses
    // _game and passes on _sapiAuthData, and both are still empty while the chain is being put
    // together.
    chain.addDelayedProcess({this, &BaseApp::createGameInitProcess}, "initGame", GAME_INIT_WEIGHT);

    // All three read _filteredLibData, which is empty until getFilteredLib() has its answer.
    for (const char* step : {"captureMouse", "createLocale", "errorLogger"})
        chain.addDependencies(step, {"getFilteredLib"});
    chain.addDependencies("auth", {"initPAPI"});
    chain.addDependencies("parseAuth", {"auth"});
    // The report contains the log string of AppSYS::gameBuildInfo, which this class does not set,
    // so it waits for the game module as well as for the login.
    chain.addDependencies("sendLoadedClientStats", {"createGame", "auth", "getFilteredLib"});
    chain.addDependencies("initGame", {"createGame", "parseAuth", "createLocale"});
}

// No dependencies are declared for these steps here, so logging, panels and the handling of
// uncaught errors do not wait for the server or the platform.
void BaseApp::addDeveloperSteps(ConditionalProcess& chain)
{
    using enum LoggerContentType;
    chain.addFunc([] { logger().log("SYSTEM", STRING, CapabilitiesUtil::getInfo()); }, "logSystemInfo");
    chain.addFunc(&BaseApp::logFontsInfo, "logFontsInfo");
    chain.addFunc([] { logger().log("FLASHVARS", OBJECT, hidePidSig(RootSYS::startVars)); }, "logStartVars");
    chain.addFunc({this, &BaseApp::initUncaughtErrorHandling}, "initUncaughtErrorHandling");
    chain.addFunc({this, &BaseApp::createAndInitLogPanel}, "createAndInitLogPanel");
    chain.addFunc({this, [this] { _content->addConsolePanel(create<ConsoleDeveloperPanel>()); }},
                  "createAndInitConsolePanel");
    chain.addFunc({this, [this] { _content->addFPSPanel(createPanelShownInTryMode<BaseAppFPSPanel>()); }},
                  "createAndInitFPSPanel");
    chain.addFunc({this, [this] { _content->addTimePanel(createPanelShownInTryMode<BaseAppTimePanel>()); }},
                  "createAndInitTimePanel");
    chain.addFunc({this, [this] { _content->addLogButtonPanel(createPanelShownInTryMode<BaseAppLogButtonPanel>()); }},
                  "createAndInitLogButtonPanel");
    chain.addFunc({this, &BaseApp::createAndInitPopupMessage}, "createAndInitPopupMessage");
    chain.addFunc({this, &BaseApp::initKeyboardEventsHandling}, "initKeyboardEventsHandling");
    chain.addFunc({this, &BaseApp::createAndInitSAPIPanel}, "createAndInitSAPIPanel");
    // It has no name, so no other step can name it as a dependency.
    chain.addFunc({this, &BaseApp::enableMouseWheelCapture});
}

void BaseApp::logFontsInfo()
{
    // The frame registers no fonts of its own: every face it draws with is installed on the device, and the entry
    // leaves those out, so it lists none.
    logger().log("FONTS", LoggerContentType::STRING, std::string());
}

void BaseApp::enableMouseWheelCapture()
{
    // The window delivers the wheel to the stage by itself; there is nothing more to switch on.
    logger().log("mouse wheel capture enabled");
}

// Helps to find the step on which loading hangs. The command exists only while the chain runs, as
// onProcessLoadingDone() removes it.
void BaseApp::traceProblems() const
{
    for (const std::string& name : _mainChain->unfinishedItemNames())
        logger().log("Not finished: " + name);
}

// The two ends of a phase may lie in different steps: "papi" starts in initPAPI() and finishes
// inside the process made by createAuthProcess(), once the login data has been gathered.
void BaseApp::startPhase(const std::string& phase)
{
    _loadTimeData.setStartStamp(phase, runtime::getTimer());
}

void BaseApp::finishPhase(const std::string& phase)
{
    _loadTimeData.setFinishStamp(phase, runtime::getTimer());
}

// The step ends only when the subclass calls back with a game. The member, the layout and the
// finish stamp are all set before done(), because done() may start steps that depend on them.
void BaseApp::createGameModule(const Handler<>& done)
{
    startPhase("gameLoad");
    appLog("create game...");
    createGame({this, [this, done](const Ref<IBaseGame>& game) {
                    if (!game)
                        throw Error("game not created");
                    _game = game;
                    _game->setLayout(0, 0, _baseWidth, _baseHeight);
                    appLog("create game done!");
                    finishPhase("gameLoad");
                    done();
                }});
}

void BaseApp::initPAPI(const Handler<>& done)
{
    startPhase("papi");
    appLog("initPAPI...");
    _papi->initialize({this, [this, done] {
                           logger().logPAPI("PLAYER PID: " + AppSYS::corePAPI->playerID());
                           appLog("initPAPI done!");
                           applyPlatformTimeLimit();
                           done();
                       }});
    // The answer may come during initialize() or long after it. If it comes later, this call puts
    // the limit in force for the wait. If it comes at once, the call in the callback has already
    // done so; otherwise done() could carry the chain as far as lifting the limit before it was
    // ever set, and it would then stay on.
    applyPlatformTimeLimit();
}

void BaseApp::applyPlatformTimeLimit()
{
    // Both calls in initPAPI() lead here, and only the first has an effect.
    if (std::exchange(_isPlatformTimeLimitApplied, true))
        return;
    // The start variable is in seconds and may have a fraction: "2.5" becomes 2500 milliseconds.
    // Anything that does not parse to a number above 0 sets no limit.
    const double seconds = parseFloat(RootSYS::startVars["admin"]["platformResponseTimeLimit"].toString());
    if (seconds > 0)
        _papi->setExternalProcessesActiveTimeLimit(trunc32(seconds * 1000));
}

void BaseApp::getFilteredLib(const Handler<>& done)
{
    startPhase("flib");
    appLog("getFilteredLib...");
    const auto onAnswer = [this, done](const sapi::SAPIResult& result) {
        // The data and the settings have to be in place before done(), which releases the steps
        // that read them.
        _filteredLibData = result.data;
        appLog("getFilteredLib done!");
        if (const DataProxy settings = _filteredLibData.getChild("control.client.app.sapi", true))
            sapi::SAPISettings::load(settings);
        finishPhase("flib");
        done();
    };
    // The steps behind this one cannot run without the answer, so the request is repeated after a
    // reconnection.
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("lib", {}, frameLibraryFilter()), {this, onAnswer},
                              sapi::SAPIOptions{.resendAfterReconnect = true});
}

void BaseApp::captureMouse()
{
    logMouseEvents(_content, _filteredLibData.getBool("control.client.app.sapiReporter.logMouseHovers"));
}

// The locale gets its texts before the preload screen is told to use them. An unknown locale name
// is passed on as an empty string.
void BaseApp::createLocale(const Handler<>& done)
{
    logger().log("trying to create & init locale...");
    AppSYS::locale = create<BaseLocale>(RootSYS::localeName().value_or(""));
    AppSYS::locale->loadSourcesFromObject(_filteredLibData.getValue("locale.client"));
    _preloadScreen->processLocale();
    logger().log("locale: " + AppSYS::locale->code());
    logger().log("locale create done");
    done();
}

void BaseApp::initErrorLogger()
{
    _serverReporterImplementator->setupParams(_filteredLibData);
}

// The gathering process fills the profile and the last step reads it, so toParams() must not be
// called any earlier. The step's handler holds a reference that keeps the profile alive until
// then.
Ref<IAsyncProcess> BaseApp::createAuthProcess()
{
    appLog("perform auth chain...");
    const auto profile = create<SAPIAuthData>();
    const auto chain = create<SerialProcess>();
    chain->addProcess(_papi->createSAPIAuthDataGatheringProcess(profile));
    chain->addFunc({this, [this] {
                        finishPhase("papi");
                        // The limit is meant for the platform's part only, so it is lifted before
                        // the wait for the server begins.
                        _papi->clearExternalProcessesActiveTimeLimit();
                    }});
    chain->addAsyncFunc({this, [this, profile](const Handler<>& done) { sendAuthRequest(*profile, done); }});
    return chain;
}

void BaseApp::sendAuthRequest(const SAPIAuthData& profile, const Handler<>& done)
{
    // The phase starts when the request is sent, not when it is queued, so time spent in the queue
    // is not counted as login time.
    const auto onSend = [this] {
        // A request that is sent again keeps its first stamp.
        if (!_loadTimeData.fields().has("authStart"))
            startPhase("auth");
    };
    const auto onAnswer = [this, done](const sapi::SAPIResult& result) {
        _sapiAuthData = result.data;
        appLog("auth done!");
        finishPhase("auth");
        done();
    };
    sapi::SAPIRequest request("authorize", profile.toParams());
    sapi::StatisticReporter::sapiRequest(request, "authorize");
    AppSYS::sapi->pushRequest(request, {this, onAnswer},
                              sapi::SAPIOptions{.sendCallback = {this, onSend}, .resendAfterReconnect = true});
}

// The mode and the session number are set before the hook, so an override can already read them.
// The override must call done in the end, or the game's initialisation never starts.
void BaseApp::parseAuth(const Handler<>& done)
{
    AppSYS::adminMode = _sapiAuthData.getString("user.type") == "admin";
    AppSYS::sessionId = _sapiAuthData.getInt("user.sessionCount", true);
    parseSapiAuthData(_sapiAuthData, done);
}

void BaseApp::sendLoadedClientStats()
{
    Value caps = Value::object();
    CapabilitiesUtil::fillUpStatsObject(caps);
    caps.set("browser", RootSYS::startVars["game"]["browser"]);
    caps.set("client", AppSYS::appBuildInfo->getLogString() + "; " + AppSYS::gameBuildInfo->getLogString());
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("session", Value::object({{"caps", caps}})), {},
                              sapi::SAPIOptions{.passSAPIError = true});
}

Ref<IAsyncProcess> BaseApp::createGameInitProcess()
{
    startPhase("gameInit");
    appLog("perform game init...");
    const auto chain = create<SerialProcess>();
    chain->addProcess(_game->getInitProcess(_sapiAuthData));
    const auto onDone = [this] {
        appLog("game init done!");
        finishPhase("gameInit");
    };
    // Without weight, so that the step's progress is the game's own.
    chain->addFunc({this, onDone}, {}, 0);
    return chain;
}

void BaseApp::createAndInitPopupMessage()
{
    const auto popup = create<BaseAppPopupMessage>(_content);
    _content->addPopupMessage(popup);
    // The popup gets the present size at once, as the content may have been laid out long before
    // it was added.
    popup->setLayout(0, 0, _baseWidth, _baseHeight);
    AppSYS::popupMessageManager = create<PopupMessageManager>(popup);
}

// Runs once every step has finished. The preload screen leaves the content before it is cleaned
// up, and the game is added before it is started.
void BaseApp::onProcessLoadingDone()
{
    AppSYS::console->removeCommand(std::exchange(_traceProblemsCommand, nullptr));
    _loadingProgress.reset();
    _sapiAuthData = {};

    _content->removePreloadScreen();
    std::exchange(_preloadScreen, nullptr)->cleanup();
    logger().log("== main chain done ==");
    _content->addGame(_game);

    // One stamp closes "app" and opens "game", so the phases meet without a gap, and the time
    // taken by the game's own start() is not counted as loading.
    const std::int64_t now = runtime::getTimer();
    _loadTimeData.setFinishStamp("app", now);
    _loadTimeData.setStartStamp("game", now);
    _game->start();
    logLoadTime(now);
    // Released last, because logLoadTime() still reads the time limit from it.
    _filteredLibData = {};
}

void BaseApp::logLoadTime(std::int64_t stamp) const
{
    const double seconds = static_cast<double>(stamp) * 0.001;
    const std::string system = CapabilitiesUtil::getInfo(false);
    Value params = Value::object({{"time", seconds}, {"sessionId", AppSYS::sessionId}, {"browser", system}});

    std::optional<std::string> log;
    // The limit is in whole seconds and the stamp in milliseconds. With a limit of 30, a stamp of
    // 45500 gives 45.5 seconds, so the log report goes along in both messages; a limit of 0 or
    // less never attaches it.
    if (const int limit = _filteredLibData.getInt("control.client.gameLoadingTimeoutLimit");
        limit > 0 && seconds > limit) {
        log = LoggerImplementator::instance()->getLogReport();
        params.set("log", *log);
    }
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("log.clientLoadTime", params), {},
                              sapi::SAPIOptions{.passSAPIError = true, .logContentIsReportable = false});
    sapi::StatisticReporter::loadTime(_loadTimeData, AppSYS::sessionId, system, log);
}

} // namespace mq::app
