#include "game/module/MainGameManager.h"

#include "app/LocalBaseAppHelper.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/GUI/windows/GpuWindowsBridge.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/audio/AudioManager.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/GameContentLoader.h"
#include "game/gfx/PreloadManager.h"
#include "game/gfx/WebGFX.h"
#include "game/lib/LibraryList.h"
#include "game/linkedData/LinkedDataManager.h"
#include "game/manager/LibraryManager.h"
#include "game/manager/LocalLibLoader.h"
#include "game/module/GameMessageBoxManagers.h"
#include "game/module/MainModeManager.h"
#include "game/module/Registrations.h"
#include "game/papi/GamePAPI.h"
#include "game/papi/IAttributionManager.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/input/StageTextImplementations.h"
#include "game/view/BackStackManager.h"
#include "game/view/GameView.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/tween/DelayedCall.h"
#include "root/LaunchConfig.h"
#include "sapi/BaseSAPI.h"
#include "sapi/socket/ISocketAPI.h"
#include "util/calls/AsyncCallManager.h"
#include "util/content/loader/loadProcessFactory/URLLoadProcessFactories.h"
#include "util/process/SerialProcess.h"

namespace mq::game {

namespace {

using app::LaunchConfig;

/// Milliseconds of deferred calls in a frame, once the game runs.
constexpr int MAX_FRAME_TIME = 100;
/// Frames that the first screen stands idle before the renderer prepares for the next ones: counted in frames, so that
/// a slow frame on a busy machine cannot bring the work into the first screen's own. The splash, which stays up for a
/// while yet, hides it.
constexpr int WARM_UP_DELAY = 5;
/// Seconds from a reconnect to the notice that tells the server of it.
constexpr double RECONNECT_NOTICE_DELAY = 0.5;
constexpr const char* RECONNECT_BLOCK = "MGM.reconnect";

class InertAttributionManager final : public IAttributionManager {
    void setTutorComplete(int) override {}
    void setWinBattle() override {}
};

void setVolumes(double sound, double music)
{
    AudioManager::instance().setSoundVolume(sound);
    AudioManager::instance().setMusicVolume(music);
}

void applySoundSettings()
{
    const PlayerSettingsData& settings = Player::instance()->settingsData;
    const bool isAudible = !LaunchConfig::instance().muteSound;
    setVolumes(isAudible && settings.soundEnabled() ? 1 : 0, isAudible && settings.musicEnabled() ? 1 : 0);
}

/// It is the tutorial that asks for a name.
void nameSkippingPlayer()
{
    Player& player = *Player::instance();
    if (LaunchConfig::instance().skipTutorial && player.nameData.countChangeName() == 0)
        player.controller.setName(nameForSkippedTutorial());
}

void showConnection(bool isLost)
{
    // Until the interface has been loaded there is no icon, and the preload screen is up.
    if (!GameSYS::textures)
        return;
    if (isLost)
        GameView::instance()->showLostConnectinoIcon();
    else
        GameView::instance()->hideLostConnectinoIcon();
}

void initMessageBox()
{
    if (AppSYS::adminMode)
        AppSYS::messageBoxManager = create<GameMessageBoxManager>();
    else
        AppSYS::messageBoxManager = create<GameAlertMessageBoxManager>();
}

} // namespace

void MainGameManager::init()
{
    libManager = create<LibraryManager>(create<LocalLibLoader>(app::LocalBaseAppHelper::localServerUrl));
    GameSYS::gameManager = this;
}

Ref<SerialProcess> MainGameManager::getInitProcess(const DataProxy& authData)
{
    _libraryList = create<LibraryList>();
    const auto chain = BaseGameManager::getInitProcess(authData);
    // The player's record of a running battle listens to pushed events from its load on.
    chain->addFunc({this, &MainGameManager::initEvents});
    chain->addFunc({this, &MainGameManager::createAndLoadPlayer});
    chain->addFunc({this, &MainGameManager::initAttribution});
    chain->addAsyncFunc({this, &MainGameManager::makeLinkage});
    chain->addFunc({this, &MainGameManager::initSystems});
    chain->addFunc({this, &MainGameManager::initFactories});
    chain->addAsyncFunc({this, &MainGameManager::initPAPI});
    chain->addAsyncFunc({this, &MainGameManager::initFirstManager});
    chain->addFunc([] { AppSYS::asyncCallManager->setMaxTimePerFrame(MAX_FRAME_TIME); });
    chain->addFunc(&initMessageBox);
    return chain;
}

void MainGameManager::loadStaticLibs(const Handler<>& done)
{
    if (!_libraryList)
        throw Error("Library list has no instance, should be overriden in MainGame");
    libManager->mergeParams.defaultMergeType = LibMergeParams::REMOTE_ONLY;
    libManager->loadStaticLibs(_libraryList, done);
}

void MainGameManager::initEvents()
{
    const auto events = create<sapi::EventReceiverImplementation>();
    events->onLoginOnOtherDevice.addHandler({this, &MainGameManager::onLoginOnOtherDevice});
    AppSYS::sapi->socket().addEventListener(sapi::SocketEvent::RECONNECT_SUCCESSED,
                                            {this, &MainGameManager::onReconnected});
    sapi::BaseSAPI::instance->connectionLost.addHandler([] { showConnection(true); });
    sapi::BaseSAPI::instance->connectionRestored.addHandler([] { showConnection(false); });
}

void MainGameManager::createAndLoadPlayer()
{
    create<Player>()->loadFromSAPI(_authData.getChild("user"));
}

void MainGameManager::initAttribution()
{
    GameSYS::attributionManager = create<InertAttributionManager>();
}

void MainGameManager::makeLinkage(const Handler<>& done)
{
    LinkedDataManager::instance()->addItem(Player::instance());
    LinkedDataManager::instance()->makeLinkage(done);
}

void MainGameManager::initSystems()
{
    create<GameView>();
    registerScreens();
    registerTransitions();
    AppSYS::contentLoader->setLoadProcessFactory(create<AdvancedURLLoadProcessFactory>());
    create<GameContentLoader>();
    WindowsManager::initialize(create<GpuWindowsBridge>(GameView::instance()->windowsLayer()));
    create<BackStackManager>();

    GameSYS::currentQuality = LaunchConfig::instance().resourceQuality.value_or("sd");
    GameSYS::currentPlatform = LaunchConfig::instance().targetPlatform.value_or("and");
    RenderInfo::releaseProfile = LaunchConfig::instance().releaseProfile;
    initGFX();
    GameSYS::preloadManager = create<PreloadManager>();
    GameSYS::textureManager = create<display::TextureManager>();
    CustomButton::textureProvider = GameSYS::textureManager;
    GameSYS::assets = create<GFXAssets>();

    applySoundSettings();
    nameSkippingPlayer();
    registerDebugMenuOpeners();
    runtime::Stage::instance().onActivate.addHandler({this, &MainGameManager::onActivate});
    runtime::Stage::instance().onDeactivate.addHandler({this, &MainGameManager::onDeactivate});
}

void MainGameManager::initGFX()
{
    GameSYS::gfx = create<WebGFX>();
}

void MainGameManager::initFactories()
{
    GameSYS::stageTextFactory = create<ClassicStageTextImplementationFactory>();
}

void MainGameManager::initPAPI(const Handler<>& done)
{
    GameSYS::papi = create<GamePAPI>();
    done();
}

void MainGameManager::initFirstManager(const Handler<>& done)
{
    _mainMode = create<MainModeManager>();
    registerBattleModes(_modes);
    _currentModeManager = chooseFirstMode();
    _currentModeManager->prepare(done);
    serverEvents().onOpponentFound.addHandler({this, &MainGameManager::onOpponentFound});
}

void MainGameManager::start()
{
    GameView::instance()->setupLayers();
    // What the renderer prepares for later screens waits until the first one stands, still under the splash.
    // So do the storage of a battle's troops' page and the field's page, which every battle shows.
    GameView::instance()->onScreenChanged.addOnce({this, [] {
                                                       runtime::callAfterFrames(WARM_UP_DELAY, [] {
                                                           gpu::Renderer::instance().allowWarmUps();
                                                           PreloadManager::makeTroopsStorageAhead();
                                                           GameSYS::preloadManager->loadFieldAhead();
                                                       });
                                                   }});
    _currentModeManager->activate();
    sendRequest("ping", Value::object());
}

void MainGameManager::resizeView(int width, int height)
{
    gpu::Engine& engine = *display::StarSYS::gpuDisplay;
    engine.setViewPort({0, 0, static_cast<double>(width), static_cast<double>(height)});
    engine.stage()->setStageSize(width, height);
    if (GameView::instance())
        GameView::instance()->resize(width, height);
    WindowsManager::resizeOverlay(0, 0, width, height);
    if (_currentModeManager)
        _currentModeManager->onResize(width, height);
    if (AppSYS::adminMode)
        engine.showStats(width > 1000 ? 3 : 2);
}

void MainGameManager::onReconnected()
{
    // Answers may have been lost with the connection: until the server's state has been taken up again, no action
    // of the player's may build on the state shown.
    if (GameSYS::blockArea)
        GameSYS::blockArea->block(RECONNECT_BLOCK);
    // After the event receiver's own request for what was missed, so that a battle's result is in before its record.
    tween::delayedCall(RECONNECT_NOTICE_DELAY, {this, &MainGameManager::sendReconnectNotice});
}

void MainGameManager::sendReconnectNotice()
{
    const auto release = [] {
        if (GameSYS::blockArea)
            GameSYS::blockArea->unBlock(RECONNECT_BLOCK);
    };
    const auto onAnswer = [this, release](const sapi::SAPIResult& answer) {
        release();
        if (!answer.error)
            takeUpServerState(answer.data);
    };
    sendFallibleRequest("reconnect", Value::object(), {this, onAnswer}, {this, release});
}

void MainGameManager::askForServerStateAgain()
{
    sendFallibleRequest("reconnect", Value::object(), {this, [this](const sapi::SAPIResult& answer) {
                                                           if (!answer.error)
                                                               takeUpServerState(answer.data);
                                                       }});
}

void MainGameManager::takeUpServerState(const DataProxy& answer)
{
    // A server that says nothing more than that it has heard is taken at its word.
    if (!answer.hasPath("game") || !Player::instance())
        return;
    const DataProxy game = answer.getChild("game");
    PlayerController& controller = Player::instance()->controller;
    Player::instance()->resync(game);
    controller.takeUpLastDrop(answer.getValue("lastDrop", true));
    // A drag or a tap begun before the input block can end under it, and its request then goes out after the
    // notice: the state that came back lacks what it changed, so it is asked for again once that is answered.
    const Handler<> askAgain(this, &MainGameManager::askForServerStateAgain);
    controller.onActionEnded.removeHandler(askAgain);
    if (controller.isActionUnderWay())
        controller.onActionEnded.addOnce(askAgain);
    if (_modes.battle && _currentModeManager == _modes.battle)
        _modes.battle->checkServerBattle(game.getValue("battle"));
}

void MainGameManager::onLoginOnOtherDevice()
{
    const auto textOf = [](const char* key) { return AppSYS::locale->getSourceText(key).value_or(""); };
    WindowsHelper::showAlert("", textOf("alert.otherDeviceConnected"), textOf("exit"), [] { GameSYS::papi->exit(); });
    sapi::BaseSAPI::disableSocket();
}

void MainGameManager::onDeactivate()
{
    Player::instance()->controller.stopGetReplayes();
    if (!_savedVolumes)
        _savedVolumes = Volumes{AudioManager::instance().soundVolume(), AudioManager::instance().musicVolume()};
    setVolumes(0, 0);
    if (!LaunchConfig::instance().alwaysRender)
        display::StarSYS::gpuDisplay->stop(true);
}

void MainGameManager::onActivate()
{
    if (const auto& screen = GameView::instance()->currentScreen(); screen && screen->kind() != ScreenKind::Battle)
        Player::instance()->controller.startGetReplayes();
    if (const auto volumes = std::exchange(_savedVolumes, std::nullopt))
        setVolumes(volumes->sound, volumes->music);
    if (!LaunchConfig::instance().alwaysRender)
        display::StarSYS::gpuDisplay->start();
}

} // namespace mq::game
