#include "game/module/MainModeManager.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/PreloadManager.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/ReplayData.h"
#include "game/model/drop/DropFactory.h"
#include "game/model/drop/DropItems.h"
#include "game/module/MainGameManager.h"
#include "game/module/SyncReportOffer.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/blocked/BlockedScreen.h"
#include "game/screens/clan/ui/create/SelectBageContent.h"
#include "game/screens/clan/ui/create/SelectRegionContent.h"
#include "game/view/BackStackManager.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"
#include "platform/skeletal/Factory.h"
#include "root/LaunchConfig.h"
#include "util/Errors.h"
#include "util/process/ParallelProcess.h"
#include "util/process/SerialProcess.h"

#include <algorithm>

namespace mq::game {

namespace {

/// The chest whose opening shows what a boss has dropped.
constexpr int PVE_CHEST_ID = 4;

/// Built and warmed up once, so that the first visit does not stutter. Those warmed up before the first screen: the
/// battle choice, the usual first screen; the search and the ladder, which borrow the arena's picture that the battle
/// choice shows and must give it back before that is on view; the profile, which waits for the server's answer. The
/// others follow once the first screen has stood for a few frames, one an idle frame, while the start's splash still
/// covers the game.
constexpr ScreenKind EARLY_SCREENS[] = {ScreenKind::BattleChoice, ScreenKind::BattleSearch, ScreenKind::Arena,
                                        ScreenKind::Player};
constexpr ScreenKind LATER_SCREENS[] = {ScreenKind::Cards, ScreenKind::Market, ScreenKind::PVE, ScreenKind::Clan};
/// Idle frames that the screen opened on entering the main mode stands before the later screens are built behind it:
/// the frames that first show it standing still are left to it. Counted in frames, like the renderer's warm-ups, so
/// that a slow frame on a busy machine cannot bring the work into them.
constexpr int LATER_SCREENS_DELAY = 2;

bool isLocked(ScreenKind kind)
{
    return Player::instance()->level.level.intValue() < ControlLibrary::instance()->unlockLevel(nameOf(kind));
}

/// The screens whose tabs open the blocked screen instead until the player's level unlocks them.
constexpr ScreenKind LOCKABLE_SCREENS[] = {ScreenKind::Market, ScreenKind::Clan, ScreenKind::PVE};

int usualArenaId()
{
    return Player::instance()->rate.getCurrentUsualArena()->id;
}

Ref<IAsyncProcess> createWarmUp(const Ref<IScreenView>& screen)
{
    const auto chain = create<SerialProcess>();
    chain->addAsyncFunc({screen, &IScreenView::prepare});
    chain->addFunc({screen, &IScreenView::onHide});
    chain->addFunc({GameView::instance(), &GameView::hideMainButtonsPanel});
    return chain;
}

} // namespace

void MainModeManager::init()
{
    if (_instance)
        throw SingletonError();
    _instance = this;
}

void MainModeManager::prepare(const Handler<>& callback)
{
    GameSYS::preloadManager->preloadMainUI({this, [this, callback] { createScreens(callback); }});
}

void MainModeManager::createScreens(const Handler<>& done)
{
    if (std::exchange(_screensCreated, true) || app::LaunchConfig::instance().lazyResourceLoading)
        return done();

    const auto warmUps = create<ParallelProcess>();
    for (const ScreenKind kind : EARLY_SCREENS) {
        if (const auto early = screen(kind); early && !isLocked(kind))
            warmUps->addProcess(createWarmUp(early));
    }
    _laterScreens.assign(std::begin(LATER_SCREENS), std::end(LATER_SCREENS));
    warmUps->execute(done);
}

void MainModeManager::scheduleLaterScreen()
{
    if (!_laterScreens.empty() && _isActive && !runtime::isPending(_laterScreenCall))
        _laterScreenCall = runtime::callAfterFrames(1, {this, &MainModeManager::warmUpLaterScreen});
}

void MainModeManager::warmUpLaterScreen()
{
    if (_laterScreens.empty() || !_isActive)
        return;
    if (GameView::instance()->isSwitching())
        return scheduleLaterScreen();
    if (_idleFramesBeforeLaterScreens > 0) {
        --_idleFramesBeforeLaterScreens;
        return scheduleLaterScreen();
    }

    const ScreenKind kind = _laterScreens.front();
    _laterScreens.erase(_laterScreens.begin());
    // One that the player has reached already was prepared by its own showing.
    const bool isMade = _screens.contains(kind) && _screens.at(kind);
    const auto later = screen(kind);
    if (isMade || !later || isLocked(kind))
        return scheduleLaterScreen();
    GameView::instance()->keepingPanels([&] { later->prepare({this, [this, later] { finishLaterWarmUp(later); }}); });
}

void MainModeManager::finishLaterWarmUp(const Ref<IScreenView>& later)
{
    if (later != _currentScreen && later != GameView::instance()->currentScreen())
        GameView::instance()->keepingPanels([&] { later->onHide(); });
    scheduleLaterScreen();
}

void MainModeManager::activate()
{
    Player& player = *Player::instance();
    BackStackManager::instance()->removeCurrentObjectFromTurn();
    player.controller.onChestDropRequested.addHandlerIfNotExists({this, &MainModeManager::onChestDropRequested});
    player.controller.onLostChestDropFound.addHandlerIfNotExists({this, &MainModeManager::openChest});

    _isActive = true;
    // The blocked screen shows a picture of the tutorial's in the frame of the tap that opens it.
    if (GameSYS::assets->tutorialLib && std::ranges::any_of(LOCKABLE_SCREENS, isLocked))
        GameSYS::assets->tutorialLib->decodeAhead();
    openFirstScreen();
    _idleFramesBeforeLaterScreens = LATER_SCREENS_DELAY;
    scheduleLaterScreen();
    // The screen that opens shows some of those that left during a battle in its first frames, which would wait for
    // them: they are decoded from now on, the last drawn first.
    skeletal::Factory::bringBackAtlases();
    PreloadManager::unpackSmallCardsAhead();
    if (player.clan.presentedPlayerCardData)
        WindowsHelper::showCardRecivedWindow();
    app::LaunchConfig::instance().startIn.reset();
    player.level.level.onChange.addHandlerIfNotExists({this, &MainModeManager::onLevelChanged});
    GameView::instance()->onSwitchAbandoned.addHandlerIfNotExists({this, &MainModeManager::onSwitchAbandoned});

    const MainGameManager& manager = *MainGameManager::instance();
    if (!manager.oldModeManager() && manager.syncReports())
        offerUnsentSyncReport(manager.syncReports());
}

void MainModeManager::deactivate()
{
    _isActive = false;
    runtime::cancel(_laterScreenCall);
    Player& player = *Player::instance();
    player.controller.onChestDropRequested.removeHandler({this, &MainModeManager::onChestDropRequested});
    player.controller.onLostChestDropFound.removeHandler({this, &MainModeManager::openChest});
    player.level.level.onChange.removeHandler({this, &MainModeManager::onLevelChanged});
    GameView::instance()->onSwitchAbandoned.removeHandler({this, &MainModeManager::onSwitchAbandoned});
    if (_currentScreen)
        _currentScreen->onHide();
    _lastPlayerArenaID = usualArenaId();
}

void MainModeManager::activateFromNotification()
{
    openByKey(GameSYS::preferedScreen);
}

void MainModeManager::openFirstScreen()
{
    const MainGameManager& manager = *MainGameManager::instance();
    if (const auto replayMode = manager.oldModeManager().as<IReplayMode>())
        returnFromReplay(replayMode->origin());
    else if (manager.battleMode() && manager.battleMode()->lastBattleType())
        returnFromBattle(*manager.battleMode());
    else
        openByKey(GameSYS::preferedScreen ? GameSYS::preferedScreen : app::LaunchConfig::instance().startIn);
}

void MainModeManager::returnFromReplay(const std::string& origin)
{
    if (origin == ReplayData::ORIGIN_JOURNAL)
        gotoJournal();
    else if (origin == ReplayData::ORIGIN_TV)
        goToReplayTV();
    else if (origin == ReplayData::ORIGIN_CLAN)
        goToClan();
    else
        gotoBattleChoice();
}

void MainModeManager::returnFromBattle(const IBattleMode& battleMode)
{
    // A battle that returns has begun; value() throws if not.
    const BattleType type = battleMode.lastBattleType().value(); // NOLINT(bugprone-unchecked-optional-access)
    if (type == BattleType::MATCHMAKING)
        returnFromMatchmaking();
    else if (isPVE(type))
        returnFromPvE(battleMode);
    else if (type == BattleType::FIENDLY)
        goToClan();
    else
        gotoBattleChoice();
}

void MainModeManager::returnFromMatchmaking()
{
    if (_lastPlayerArenaID == -1 || _lastPlayerArenaID == usualArenaId())
        return gotoBattleChoice();
    BackStackManager::instance()->addInTurn(screen(ScreenKind::BattleChoice).as<IBackStackObject>());
    gotoArenas(_lastPlayerArenaID, usualArenaId());
}

void MainModeManager::returnFromPvE(const IBattleMode& battleMode)
{
    // The result outlives its battle, and any later return to the menus would find the chest again.
    const Value chest = battleMode.lastBattleResult()["chest"];
    if (!chest.isArray() || chest.identity() == _lastPvEChest.identity())
        return gotoPVP();
    _lastPvEChest = chest;

    BackStackManager::instance()->addInTurn(screen(ScreenKind::PVE).as<IBackStackObject>());
    const Ref<BaseDropItem> drop = DropFactory::parseDrop(chest);
    Player::instance()->controller.applyDrop(drop);
    openChest(PVE_CHEST_ID, drop);
}

void MainModeManager::openByKey(const std::optional<std::string>& key)
{
    if (!key || key == "default" || key == "battleChoice")
        gotoBattleChoice();
    else if (key == "battle" || key == "battleSearch")
        goToBattleSearch();
    else if (key == "editor")
        gotoEditor();
    else if (key == "market")
        gotoMarket();
    else if (key == "clan")
        goToClan();
    else if (key == "achievements")
        goToAchievements();
    else if (key == "requestCards")
        goToRequestCards();
    else if (key == "pvp")
        gotoPVP();
    else
        gotoCardsManagement();
}

void MainModeManager::onLevelChanged()
{
    // The card info screen goes there by itself, after its upgrade animation.
    if (!isScreen(_currentScreen, ScreenKind::CardInfo))
        gotoPlayerLevelUp();
}

void MainModeManager::onSwitchAbandoned(const Ref<IScreenView>& screen)
{
    if (screen == _currentScreen)
        _currentScreen = GameView::instance()->currentScreen();
}

Ref<IScreenView> MainModeManager::screen(ScreenKind kind)
{
    Ref<IScreenView>& kept = _screens[kind];
    if (!kept)
        kept = ScreenRegistry::createScreen(kind);
    return kept;
}

void MainModeManager::gotoScreen(Ref<IScreenView> screen)
{
    if (!screen)
        return;
    const Ref<IScreenView> previous = std::exchange(_currentScreen, screen);
    GameView::instance()->switchScreen(screen);
    onScreenChange.send(screen, previous);

    Audio& music = *GameSYS::musicAudio();
    music.setId(AudioConstants::MUSIC_MENU);
    if (!music.isPlaying())
        music.play();
}

void MainModeManager::goToPrevScreen()
{
    BackStackManager::instance()->gotoPrevent();
}

template <class Input, class... Parameters, class... Arguments>
void MainModeManager::open(ScreenKind kind, void (Input::*setter)(Parameters...), Arguments&&... arguments)
{
    if (const auto target = screen(kind)) {
        ((*target.as<Input>()).*setter)(std::forward<Arguments>(arguments)...);
        gotoScreen(target);
    }
}

bool MainModeManager::turnAwayIfLocked(ScreenKind kind)
{
    if (!isLocked(kind))
        return false;
    goToBlocked(kind);
    return true;
}

void MainModeManager::goToBlocked(ScreenKind lockedScreen)
{
    open(ScreenKind::Blocked, &BlockedScreen::loadScreen, lockedScreen,
         ControlLibrary::instance()->unlockLevel(nameOf(lockedScreen)));
}

void MainModeManager::gotoArenas(int fromArenaId, int toArenaId)
{
    open(ScreenKind::Arena, &IArenaScreen::setAnimationArenas, fromArenaId, toArenaId);
}

void MainModeManager::goToArenaDropInfo(const Ref<ArenaLibItem>& arena)
{
    open(ScreenKind::ArenaDropInfo, &IArenaDropInfoScreen::loadArena, arena);
}

void MainModeManager::gotoUseCardsManagement(const Ref<CardData>& card)
{
    open(ScreenKind::Cards, &ICardsScreen::setShowUseCard, card);
}

void MainModeManager::gotoCardInfo(const Ref<CardData>& card, bool defaultInfo)
{
    open(ScreenKind::CardInfo, &ICardInfoScreen::setCard, card, defaultInfo);
}

void MainModeManager::gotoMarket()
{
    if (!turnAwayIfLocked(ScreenKind::Market))
        open(ScreenKind::Market, &IMarketScreen::setScroll, false);
}

void MainModeManager::gotoBuyGold()
{
    gotoMarket();
    if (const auto market = _currentScreen.as<IMarketScreen>())
        market->showBuyGold();
}

void MainModeManager::goToBuyCard(const Ref<MarketCardData>& card)
{
    open(ScreenKind::CardBuy, &ICardBuyScreen::loadCard, card);
}

void MainModeManager::gotoMarketBuyChest(const Ref<ChestLibItem>& chest)
{
    open(ScreenKind::ChestInfo, &IChestInfoScreen::loadChest, chest, nullptr, nullptr);
}

void MainModeManager::goToPlayerChestInfo(const Ref<DefaultChest>& slot)
{
    open(ScreenKind::ChestInfo, &IChestInfoScreen::loadChest, nullptr, slot, nullptr);
}

void MainModeManager::goToArenaChestInfo(const Ref<ChestLibItem>& chest)
{
    open(ScreenKind::ChestInfo, &IChestInfoScreen::loadChest, nullptr, nullptr, chest);
}

void MainModeManager::openChest(int chestLibId, const Ref<BaseDropItem>& drop)
{
    open(ScreenKind::Drop, &IDropScreen::setChest, chestLibId, drop);
}

void MainModeManager::goToClan(bool showSettings)
{
    if (!turnAwayIfLocked(ScreenKind::Clan))
        open(ScreenKind::Clan, &IClanScreen::setGoToSettings, showSettings);
}

void MainModeManager::goToClanInfo(int clanId)
{
    open(ScreenKind::ClanInfo, &IClanInfoScreen::setClanId, clanId);
}

void MainModeManager::goToChooseClanLeader(const Ref<ClanData>& clan)
{
    open(ScreenKind::ChooseClanLeader, &IChooseClanLeaderScreen::setClan, clan);
}

const Ref<CreateSelectRegionContent>& MainModeManager::createSelectRegionContent()
{
    if (!_createSelectRegionContent)
        _createSelectRegionContent = create<CreateSelectRegionContent>();
    return _createSelectRegionContent;
}

const Ref<SearchSelectRegionContent>& MainModeManager::searchSelectRegionContent()
{
    if (!_searchSelectRegionContent)
        _searchSelectRegionContent = create<SearchSelectRegionContent>();
    return _searchSelectRegionContent;
}

const Ref<SelectBageContent>& MainModeManager::selectBageContent()
{
    if (!_selectBageContent)
        _selectBageContent = create<SelectBageContent>();
    return _selectBageContent;
}

void MainModeManager::gotoPlayerScreen(const std::string& pid)
{
    open(ScreenKind::Player, &IPlayerScreen::setPid, pid);
}

void MainModeManager::gotoPVP()
{
    if (!turnAwayIfLocked(ScreenKind::PVE))
        open(ScreenKind::PVE);
}

void MainModeManager::toggleEditor()
{
    open(isScreen(_currentScreen, ScreenKind::Editor) ? ScreenKind::Cards : ScreenKind::Editor);
}

} // namespace mq::game
