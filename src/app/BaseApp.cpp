/*
 * Brings up the application frame and handles its panels, hot keys and errors. initialize() makes
 * the managers that the rest relies on, then runs a serial chain in which later steps use what
 * earlier ones left in AppSYS and in the members. The log panel, the hot keys and the handler for
 * uncaught errors are set up by methods that initialize() does not call; they are steps of the
 * chain that start() runs. Two process-wide sets, open to registration, decide which request
 * errors count as fatal.
 */
#include "app/BaseApp.h"

#include "app/AppSYS.h"
#include "app/FrameCommands.h"
#include "app/build/BuildInfo.h"
#include "app/screen/BasePreloadScreen.h"
#include "app/statistic/ServerReporterImplementator.h"
#include "app/utils/AppDataProxyFactory.h"
#include "app/utils/AppMessageBoxManager.h"
#include "app/utils/FatalErrorManager.h"
#include "app/utils/FullScreenManager.h"
#include "app/utils/HotKey.h"
#include "app/view/BaseAppContent.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "root/RootSYS.h"
#include "sapi/IBaseSAPI.h"
#include "util/DeveloperPanel.h"
#include "util/HTMLUtil.h"
#include "util/IBaseCorePAPI.h"
#include "util/calls/IDelayedCallManager.h"
#include "util/console/ConsoleImplementator.h"
#include "util/log/LoggerImplementator.h"
#include "util/log/SaveLogHelper.h"
#include "util/log/viewer/LoggerDeveloperPanel.h"
#include "util/process/SerialProcess.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

/// Enough for all of initialize() to run in one frame.
constexpr int INIT_FRAME_BUDGET = 1000;

constexpr HotKey HOTKEY_TOGGLE_LOG_PANEL(runtime::Key::F12, {.shift = true});
constexpr HotKey HOTKEY_TOGGLE_LOG_PANEL_2(runtime::Key::RightBracket, {.ctrl = true});
constexpr HotKey HOTKEY_TOGGLE_CONSOLE_PANEL(runtime::Key::F11, {.shift = true});
constexpr HotKey HOTKEY_TOGGLE_CONSOLE_PANEL_2(runtime::Key::LeftBracket, {.ctrl = true});
constexpr HotKey HOTKEY_SAVE_LOG(runtime::Key::Backquote, {.ctrl = true});

// Made on the first call, so the built-in codes are there before any registered one is added.
std::set<std::string, std::less<>>& fatalErrorCodes()
{
    static std::set<std::string, std::less<>> codes{
        std::string(sapi::AppErrorCodes::BAN_ERROR_CODE), std::string(sapi::AppErrorCodes::WRONG_SID_ERROR_CODE),
        std::string(sapi::AppErrorCodes::BAN_ERROR_CODE_2), std::string(sapi::REQUEST_MAX_TIMEOUT_CODE)};
    return codes;
}

// Each entry is searched for inside the message, so an empty entry would make every error fatal.
std::set<std::string>& fatalErrorMessages()
{
    static std::set<std::string> parts{"invalid platform signature"};
    return parts;
}

void showUncaughtError(const ErrorProxy& error)
{
    const Ref<IMessageBoxManager> manager = AppSYS::messageBoxManager;
    // The handler holds its own reference to the manager and closes the box whichever action was
    // chosen.
    const auto close = [manager](int, const MessageBoxHandle& box) { manager->hideMessageBox(box); };
    manager->showMessageBox({.message = HTMLUtil::getSafeText(error.toString()),
                             .title = "Uncaught error",
                             .actions = {"close"},
                             .callback = unowned(close),
                             .type = MessageBoxType::WARNING});
}

} // namespace

BaseApp::BaseApp(std::string projectName, int initialFPS, Ref<BaseAppPAPI> papi)
    : _projectName(std::move(projectName)), _initialFPS(initialFPS), _papi(std::move(papi))
{
}

// Needs AppSYS::corePAPI, which no step of initialize() sets by itself, although logModuleInfo()
// gets here during that chain. It has to be in place by then.
std::string BaseApp::platformCode() const
{
    return AppSYS::corePAPI->code();
}

void BaseApp::initialize(const Handler<>& onDone)
{
    AppSYS::delayedCallManager = createDelayedCallManager();
    // The hook belongs to the subclass and may return null; stopping here keeps the failure next
    // to its cause.
    if (!AppSYS::delayedCallManager)
        throw Error("DelayedCall instance is not defined!");
    AppSYS::asyncCallManager = create<AsyncCallManager>();
    AppSYS::asyncCallManager->setMaxTimePerFrame(INIT_FRAME_BUDGET);
    AppSYS::fullScreenManager = create<FullScreenManager>();
    AppSYS::dataProxyFactory = create<AppDataProxyFactory>();

    const auto chain = create<SerialProcess>();
    // The order matters. The logger comes first because later steps write to it, and
    // logModuleInfo() reads the build info made just before it. initContent() lays out with the
    // size that setupBaseSize() measured, and the console, the preload screen and the message
    // boxes are all built on _content.
    chain->addFunc({this, &BaseApp::initLogs});
    chain->addFunc({this, &BaseApp::initSYS});
    chain->addFunc(&BaseApp::initBuildInfo);
    chain->addFunc({this, &BaseApp::logModuleInfo});
    chain->addFunc({this, &BaseApp::setupBaseSize});
    chain->addFunc({this, &BaseApp::initContent});
    chain->addFunc({this, &BaseApp::initConsole});
    chain->addFunc({this, &BaseApp::initPreloadScreen});
    // The preload screen is already in the content at this point, so both reach the root sprite
    // together.
    chain->addFunc({this, [this] { RootSYS::rootSprite->addChild(_content); }});
    chain->addFunc({this, &BaseApp::initMessageBoxManager});
    chain->addFunc([] { AppSYS::fatalErrorManager = create<FatalErrorManager>(); });
    chain->execute(onDone);
}

void BaseApp::initLogs()
{
    AppSYS::logger = LoggerImplementator::instance();
    _serverReporterImplementator = create<ServerReporterImplementator>();
}

void BaseApp::initSYS()
{
    const Value& game = RootSYS::startVars["game"];
    if (const Value& lib = game["clientDev"]["value"]["lib"]; lib.truthy())
        Value(game["authvars"]).set("libver", lib);

    runtime::setFrameRate(_initialFPS);
    // Rounding comes before the cut to an integer, so a measured 59.6 gives 60 and not 59.
    _frameRateMeter.onMeasured.addHandler([](double rate) { AppSYS::currentFPS = trunc32(roundHalfUp(rate)); });
    _frameRateMeter.start();
}

void BaseApp::initBuildInfo()
{
    AppSYS::appBuildInfo = create<BuildInfo>("APP", AppDeveloper::ID, STAMP);
}

void BaseApp::logModuleInfo() const
{
    logger().logWarning(fmt::format("{} ({}-{})", AppSYS::appBuildInfo->getLogString(), _projectName, platformCode()));
}

void BaseApp::setupBaseSize()
{
    updateBaseSize();
    logger().log(fmt::format("size: {} x {}", _baseWidth, _baseHeight));
    // Only later changes arrive through the signal, which is why the size is read once by hand
    // above.
    runtime::Stage::instance().onResize.addHandler({this, &BaseApp::onBaseResize});
}

void BaseApp::updateBaseSize()
{
    _baseWidth = runtime::Stage::instance().stageWidth();
    _baseHeight = runtime::Stage::instance().stageHeight();
}

void BaseApp::onBaseResize()
{
    updateBaseSize();
    // The stage is being watched before initContent() has run, so a resize can find no content
    // yet. The new size is kept all the same, and initContent() then uses it.
    if (_content)
        _content->updateLayout(_baseWidth, _baseHeight);
}

void BaseApp::initContent()
{
    _content = create<BaseAppContent>();
    _content->updateLayout(_baseWidth, _baseHeight);
}

void BaseApp::initConsole()
{
    AppSYS::console = create<ConsoleImplementator>();
    registerConsoleCommands(*AppSYS::console, _content);
}

void BaseApp::initPreloadScreen()
{
    _preloadScreen = createPreloadScreen();
    _content->addPreloadScreen(_preloadScreen);
    _preloadScreen->updateLoadingProgress(0);
}

void BaseApp::initMessageBoxManager()
{
    AppSYS::messageBoxManager = create<AppMessageBoxManager>(_content);
}

void BaseApp::createAndInitLogPanel()
{
    // The subclass adjusts the log settings before the panel is built on the logger.
    setupLogSettings();
    _content->addLogPanel(create<LoggerDeveloperPanel>(logger(), &BaseApp::saveLog));
    AppSYS::addButtonToLogPanel = {this, &BaseApp::addButtonToLogPanel};
}

// Takes the time from AppSYS::sapi, so it must not run before createAndInitSAPI(). start() calls
// that ahead of the chain which installs the log panel and the hot keys.
void BaseApp::saveLog()
{
    SaveLogHelper::saveToFile(logger(), AppSYS::sapi->currentTimeInSec());
}

void BaseApp::addButtonToLogPanel(const std::string& label, const Handler<>& handler)
{
    // Until createAndInitLogPanel() has run there is no panel, and the button is dropped, not kept
    // for later.
    if (_content->logPanel())
        _content->logPanel()->addButton(label, handler);
}

void BaseApp::initKeyboardEventsHandling()
{
    runtime::Stage::instance().onKeyDown.addHandler({this, &BaseApp::onKeyDown});
    AppSYS::toggleLog = {this, [this] { _content->toggleLogPanel(); }};
}

void BaseApp::onKeyDown(const runtime::KeyEvent& event)
{
    // The branches exclude one another, so one key press does one thing at most.
    if (HOTKEY_TOGGLE_LOG_PANEL.testKeyboardEvent(event) || HOTKEY_TOGGLE_LOG_PANEL_2.testKeyboardEvent(event))
        _content->toggleLogPanel();
    else if (HOTKEY_TOGGLE_CONSOLE_PANEL.testKeyboardEvent(event) ||
             HOTKEY_TOGGLE_CONSOLE_PANEL_2.testKeyboardEvent(event))
        _content->toggleConsolePanel();
    else if (HOTKEY_SAVE_LOG.testKeyboardEvent(event))
        saveLog();
}

void BaseApp::registerFatalErrorCode(const std::string& code)
{
    fatalErrorCodes().insert(code);
}

void BaseApp::registerFatalErrorCodes(const std::vector<std::string>& codes)
{
    fatalErrorCodes().insert(codes.begin(), codes.end());
}

void BaseApp::registerFatalErrorMessage(const std::string& part)
{
    fatalErrorMessages().insert(part);
}

void BaseApp::registerFatalErrorMessages(const std::vector<std::string>& parts)
{
    fatalErrorMessages().insert(parts.begin(), parts.end());
}

// A code must match exactly, while a message need only contain a registered part: "login: invalid
// platform signature" is fatal whatever its code. An override that does not call this version
// ignores everything registered.
bool BaseApp::checkIsFatalError(const sapi::SAPIError& error) const
{
    const auto isInMessage = [&](const std::string& part) { return error.message.find(part) != std::string::npos; };
    return fatalErrorCodes().contains(error.code) || std::ranges::any_of(fatalErrorMessages(), isInMessage);
}

void BaseApp::initUncaughtErrorHandling()
{
    runtime::onUncaughtError().addHandlerIfNotExists({this, &BaseApp::onUncaughtError});
}

void BaseApp::onUncaughtError(const Error& error)
{
    // The flag goes up before any work is done, so an error raised by the logging or reporting
    // below does not start the handling again. It is never lowered, so one error is handled in the
    // life of the object.
    if (std::exchange(_ignoreUncaughtErrors, true))
        return;
    const ErrorProxy proxy = ErrorProxyFactory::create(error);
    logger().logError("UNCAUGHT ERROR #" + proxy.getCode(), proxy.toValue(), LoggerContentType::OBJECT,
                      Value::object({{"stack", proxy.getStack()}}));
    // The error may have come before initialize() has made these.
    if (_serverReporterImplementator)
        _serverReporterImplementator->logClientError(proxy);
    // The player sees a box in try mode only; otherwise the error goes to the log and the reporter
    // alone.
    if (RootSYS::tryMode && AppSYS::messageBoxManager)
        showUncaughtError(proxy);
}

} // namespace mq::app
