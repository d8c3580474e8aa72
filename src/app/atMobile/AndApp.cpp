#include "app/atMobile/AndApp.h"

#include "app/AppSYS.h"
#include "app/LocalBaseAppHelper.h"
#include "app/atMobile/DevicePreloadScreen.h"
#include "app/papi/atMobile/AndBaseAppPAPI.h"
#include "app/sapi/KvrSAPI.h"
#include "app/sapi/ProxySAPI.h"
#include "app/sapi/StartVarsFile.h"
#include "platform/core/Json.h"
#include "platform/runtime/Desktop.h"
#include "platform/storage/Files.h"
#include "platform/vector/Stage.h"
#include "root/LaunchConfig.h"
#include "root/LogMasks.h"
#include "root/atMobile/AndAppMessageBoxManager.h"
#include "util/content/cache/CachedFile.h"
#include "util/log/ILogger.h"
#include "util/log/viewer/LogSettings.h"
#include "util/process/ConditionalProcess.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

/// Milliseconds of loading work in a frame; the preload screen has little else to do.
constexpr int LOADING_FRAME_BUDGET = 300;

void loadCheckSum()
{
    CachedFile::checksum = parseJson(asText(storage::readFile(storage::applicationFolder() / "checksum.json")));
}

} // namespace

AndApp::AndApp(GameFactory gameFactory) : App(create<AndBaseAppPAPI>()), _gameFactory(std::move(gameFactory)) {}

void AndApp::init()
{
    App::init();
    initUncaughtErrorHandling();
}

Ref<BasePreloadScreen> AndApp::createPreloadScreen()
{
    AppSYS::asyncCallManager->setMaxTimePerFrame(LOADING_FRAME_BUDGET);
    return create<DevicePreloadScreen>();
}

void AndApp::initMessageBoxManager()
{
    if (AppSYS::adminMode)
        App::initMessageBoxManager();
    else
        AppSYS::messageBoxManager = create<AndAppMessageBoxManager>();
}

void AndApp::setupLogSettings()
{
    constexpr struct {
        int fromWidth;
        double headerX, headerY, list;
    } SCALES[] = {{0, 0.75, 1, 1}, {700, 1.2, 1.4, 2}, {950, 2, 2.4, 2}, {1300, 2.5, 3, 3}};

    LogSettings::listScrollEnabled = true;
    for (const auto& scale : SCALES) {
        if (vec::Stage::instance().stageWidth() >= scale.fromWidth) {
            LogSettings::headerScaleX = scale.headerX;
            LogSettings::headerScaleY = scale.headerY;
            LogSettings::listScaleX = LogSettings::listScaleY = scale.list;
        }
    }
}

void AndApp::createAndInitSAPI()
{
    logger().logSAPI("initialization...");
    logger().logSAPI("Flashvars Request", LoggerContentType::OBJECT_LAZYPACKING, StartVarsFile::startVarsRequest);

    const auto isFatal = [app = Ref(this)](const sapi::SAPIError& error) { return app->checkIsFatalError(error); };
    const Ref<sapi::BaseSAPI> api = LaunchConfig::instance().overrideSAPI
                                        ? Ref<sapi::BaseSAPI>(create<ProxySAPI>(isFatal))
                                        : create<KvrSAPI>(isFatal);
    api->customSendLogFunction = &maskRequest;
    api->customDoneLogFunction = &maskAnswer;
    AppSYS::sapi = api;
}

void AndApp::createGame(const GameHandler& callback)
{
    LocalBaseAppHelper::createGame(_gameFactory, callback);
}

void AndApp::baseMainChainInitHook(ConditionalProcess& chain)
{
    App::baseMainChainInitHook(chain);
    chain.addAsyncFunc({this, &AndApp::checkVersion}, "checkVersion");
    chain.addFunc(&loadCheckSum, "loadCheckSum");
    chain.addDependencies("checkVersion", {"sendLoadedClientStats", "getFilteredLib"});
    chain.addDependencies("initGame", {"checkVersion", "loadCheckSum"});
}

void AndApp::checkVersion(const Handler<>& done) const
{
    const std::string storeURL = _filteredLibData.getString("control.client.app.android.playMarketURL");
    const std::string storeVersion = _filteredLibData.getString("control.client.app.android.playMarketVersion");
    logger().log(fmt::format("App version {}", APP_VERSION));
    if (storeVersion == APP_VERSION) {
        done();
        return;
    }
    logger().logError(fmt::format("Wrong app version: my {} vs. latest {}", APP_VERSION, storeVersion));
    const DataProxy texts = _filteredLibData.getChild("locale.client.app");
    runtime::showModalDialog(texts.getString("theUpdate"), texts.getString("oldVersion"), texts.getString("toUpdate"),
                             unowned([storeURL] {
                                 if (runtime::isWebAddress(storeURL))
                                     AppSYS::corePAPI->navigateToURL(storeURL);
                                 else
                                     logger().logWarning("Address not opened: " + storeURL);
                             }));
}

void AndApp::onUncaughtError(const Error& error)
{
    if (AppSYS::messageBoxManager && !AppSYS::adminMode)
        AppSYS::messageBoxManager->showMessageBox({.message = "error"});
    App::onUncaughtError(error);
}

} // namespace mq::app
