/*
 * Adds this game's own steps to the common start-up chain: logging the launch configuration,
 * offering the log for upload, and bringing up the GPU display. The gesture manager made in init
 * is used later by updateBaseSize, which scales its dead zone, and by addLogGestures, so it has to
 * exist before either runs. The display step is asynchronous and holds back the game until the GPU
 * root has been created.
 */
#include "app/project/App.h"

#include "app/AppSYS.h"
#include "app/project/debugGesture/DebugGestureManager.h"
#include "app/utils/IPopupMessageManager.h"
#include "app/view/BaseAppContent.h"
#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Stage.h"
#include "root/LaunchConfig.h"
#include "root/Project.h"
#include "root/RootSYS.h"
#include "sapi/SAPIError.h"
#include "sapi/tools/DebugClipboard.h"
#include "util/RandomUtil.h"
#include "util/calls/DelayedCall.h"
#include "util/log/ILogger.h"
#include "util/log/SaveLogHelper.h"
#include "util/process/ConditionalProcess.h"

namespace mq::app {

using display::StarSYS;

namespace {

constexpr int INITIAL_FPS = 60;
/// The gestures' dead zone as a share of the stage's height.
constexpr double GESTURE_TOLERANCE = 50.0 / 700;

constexpr bool PRESS = false;
constexpr bool RELEASE = true;
// A release 100 ms after its press, without movement in between.
constexpr GestureEvent TAP_END{0, 0, 100, RELEASE};

/// Six quick taps, each well away from the one before: the first anywhere, then right, down, left, up and right again.
std::vector<GestureEvent> openLogSteps()
{
    // The first tap is described by its release alone, since its press may follow a movement from
    // anywhere. Each of the five moves then adds a press and a release, which makes 1 + 5 * 2 = 11
    // steps.
    std::vector steps{TAP_END};
    for (const Point move : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}, Point{1, 0}})
        steps.insert(steps.end(), {GestureEvent{move.x, move.y, 400, PRESS}, TAP_END});
    return steps;
}

/// The same twice over, going back left in between.
std::vector<GestureEvent> openLogUserSteps()
{
    const std::vector<GestureEvent> round = openLogSteps();
    std::vector<GestureEvent> steps = round;
    // A press: two releases are never seen in a row, so a release here could not be performed.
    steps.push_back({-1, 0, 400, PRESS});
    // That makes 11 + 1 + 11 = 23 steps, within the 30 that addGesture accepts. One round ends a
    // step to the right of where it began, so the press to the left brings the second round back
    // to the same place.
    steps.insert(steps.end(), round.begin(), round.end());
    return steps;
}

/// " RNA_" and up to six digits of a random fraction, with a blank at either end, so that uploads rarely share a name.
std::string randomLogName()
{
    const std::string fraction = numberToString(RandomUtil::getUnseededRandom());
    // A fraction written as 0.7316254 gives 731625; text that does not begin with "0." gives no
    // digits.
    const std::string digits = fraction.starts_with("0.") ? fraction.substr(2, 6) : "";
    return " RNA_" + digits + " ";
}

void logLaunchConfig()
{
    const LaunchConfig& config = LaunchConfig::instance();
    logger().log(config.enabled() ? "Launch config is enabled" : "Launch config is disabled",
                 LoggerContentType::OBJECT_LAZYPACKING, config.toValue());
}

} // namespace

App::App(Ref<BaseAppPAPI> papi) : BaseApp(KVRProject::name, INITIAL_FPS, std::move(papi)) {}

void App::init()
{
    gestureManager = create<DebugGestureManager>();
    gestureManager->bind(runtime::Stage::instance());
}

Ref<IDelayedCallManager> App::createDelayedCallManager()
{
    return create<DelayedCall>();
}

void App::updateBaseSize()
{
    BaseApp::updateBaseSize();
    // On a base height of 1400 this gives 100 pixels, so a gesture takes the same share of the
    // screen at any size.
    gestureManager->spatialTolerance = GESTURE_TOLERANCE * _baseHeight;
}

void App::baseMainChainInitHook(ConditionalProcess& chain)
{
    chain.addFunc(&logLaunchConfig, "logLaunchConfig");
    chain.addFunc({this, &App::addSendLogButton}, "addSendLogButton");
    chain.addAsyncFunc({this, &App::initGpuDisplay}, "initGpuDisplay");
    // The button goes into the log panel, so the panel has to be there first.
    chain.addDependencies("addSendLogButton", {"createAndInitLogPanel"});
    // The game must not start before StarSYS has its stage and juggler.
    chain.addDependencies("initGame", {"initGpuDisplay"});
}

void App::addSendLogButton()
{
    _logClipboard = create<sapi::DebugClipboard>();
    // Drawn once per button: the label shows the same name that each upload from it carries.
    const std::string name = randomLogName();
    AppSYS::addButtonToLogPanel("log " + name, {this, [this, name] { sendLog(name); }});
    addLogGestures();
}

void App::sendLog(const std::string& name)
{
    // The log is collected at the press of the button, so it includes everything logged up to
    // then.
    _logClipboard->sendText(SaveLogHelper::getFullLog(*AppSYS::logger), name,
                            {this, [name](bool stored) {
                                 if (AppSYS::popupMessageManager)
                                     AppSYS::popupMessageManager->show(name +
                                                                       " success = " + (stored ? "true" : "false"));
                             }});
}

void App::addLogGestures()
{
    const Handler<> toggleLog{this, [this] { _content->toggleLogPanel(); }};
    gestureManager->addGesture("open log", openLogSteps(), toggleLog, 0.5, 0.8);
    // Unlike the first gesture, this one is open to players without developer rights; it is longer
    // and has to be performed more exactly.
    gestureManager->addGesture("open log user", openLogUserSteps(), toggleLog, 0.4, 0.6, false);
}

void App::initGpuDisplay(const Handler<>& done)
{
    // Registered before the engine is made, so the creation of the root cannot be missed. The
    // stage is stored before done lets the chain go on to the game.
    display::GpuRoot::callOnCreated({this, [done] {
                                         StarSYS::stage = StarSYS::gpuDisplay->stage();
                                         done();
                                     }});
    StarSYS::gpuDisplay = create<gpu::Engine>(&display::GpuRoot::make);
    StarSYS::gpuDisplay->start();
    StarSYS::juggler = StarSYS::gpuDisplay->juggler();
    // While the log panel is open the GPU stage takes no touches, so a tap on the log does not
    // also act on the game.
    AppSYS::onLogIsToggled.addHandler([](bool isOpen) { StarSYS::gpuDisplay->stage()->setTouchable(!isOpen); });

    _content->hideContentLoadPanel();
    _content->hideFPSPanel();
    _content->hideLogButtonPanel();
    _content->hideTimePanel();
}

void App::parseSapiAuthData(const DataProxy& authData, const Handler<>& done)
{
    Value(RootSYS::startVars["game"]["authvars"]).set("ssig", authData.getString("user.ssig", true, "_none_"));
    // The launch configuration can switch admin mode on here, but never off.
    AppSYS::adminMode = AppSYS::adminMode || LaunchConfig::instance().admin;
    done();
}

bool App::checkIsFatalError(const sapi::SAPIError& error) const
{
    return error.message.find(ALLOWED_SAPI_ERROR) == std::string::npos;
}

} // namespace mq::app
