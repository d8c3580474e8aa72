/*
 * Builds the main screen once in init(), fills it in load() and onShow(), and empties it again in
 * clear(). The panels draw their texts through one shared label layer and cache. The battle button
 * is the anchor that most of the layout is measured from. After the layout, stars won since the
 * last showing fly to the crown chest's gauge, which counts them up as they land. The tutorial
 * step decides what the battle button does and which chest panel is seen.
 */
#include "game/screens/battleChoice/BattleChoiceUI.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/module/BattleModes.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/screens/battleChoice/ArenaPicture.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/ButtonsPanels.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/screens/battleChoice/panels/TutorialPanel.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/SwapController.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "platform/gpu/Stage.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <utility>

namespace mq::game {

namespace {

using display::StarMouseUtil;
using display::TextureCache;

void openArenas()
{
    MainModeManager::instance()->gotoArenas();
}

void onPlayClick()
{
    constexpr int LAST_BATTLE_STEP = 8;
    const Player& player = *Player::instance();
    const int step = player.tutorial.nextStep();
    // The order of the cases matters: a full tutorial chest holds the player back even on steps
    // that would start a tutorial battle. Step 0, with no tutorial left, falls through to the
    // normal search, as does a step above 8.
    if (step == TutorialManager::MENU_STEP || (step > 0 && player.chests.checkFullTutorChest()))
        GameSYS::popUpMessageManager->showMessage(AppSYS::locale->text("tutorial.chestOpenAlert"));
    else if (step > TutorialManager::MENU_STEP && step <= LAST_BATTLE_STEP)
        MainGameManager::instance()->startTutorialBattle();
    else
        MainModeManager::instance()->goToBattleSearch();
}

bool lastBattleWasRated()
{
    const Ref<IBattleMode>& mode = MainGameManager::instance()->battleMode();
    // Without a battle mode there was no battle to speak of, which counts as not rated.
    return mode && mode->lastBattleType() == BattleType::MATCHMAKING;
}

} // namespace

void BattleChoiceUI::init()
{
    _swapController = create<SwapController>(
        display::StarSYS::stage, [] { MainModeManager::instance()->goToClan(); },
        [] { MainModeManager::instance()->gotoCardsManagement(); });

    _labelLayer = create<gpu::RenderLayer>();
    _cache = GameSYS::firstScreensCachPack();
    const ScreenLabels labels{_labelLayer, _cache};
    // The labels made from here on all write into this cache, so its uploads wait until the last
    // of them exists. It must be resumed on the way out.
    _cache->pauseSyncWithGPU();
    _leftButtonsPanel = addChild(create<LeftButtonsPanel>());
    _rigthButtonsPanel = addChild(create<RightButtonsPanel>());
    _userInfoPanel = addChild(create<PlayerInfoPanel>());
    _freeChestsPanel = addChild(create<FreeChestsPanel>(labels));
    _chestsOpenPanel = addChild(create<ChestsOpenPanel>(labels));
    if (Player::instance()->tutorial.nextStep() > 0)
        _tutorialPanel = addChild(create<TutorialPanel>(labels));
    _playButton = addChild(TextFieldButton::withText(_locale->text("BattleChoice.buttons.battle"), onPlayClick,
                                                     ButtonSkin::BATTLE_BUTTON, 72, _cache, _labelLayer));
    _playButton->setBaseWidth(450);
    _playButton->setBaseHeight(170);
    _arenaNameTF = labels.add(*this, "", 62);
    // Added after the panels, so that the texts lie over their backgrounds.
    addChild(_labelLayer);
    _cache->resumeSyncWithGPU();
}

void BattleChoiceUI::load()
{
    TextureCache::suspendAllCaches();
    _arenaImg = addArenaPicture(*this);
    // The picture may be null, and then there is nothing to tap. The listener belongs to the
    // showing, because load() adds a new one each time.
    if (_arenaImg)
        StarMouseUtil::addClickEventListener(showing(), _arenaImg, openArenas);
    _arenaNameTF->setText(Player::instance()->rate.arena()->title);
    _chestsOpenPanel->load();
    TextureCache::resumeAllCaches();
    _swapController->activate(showing());
    showing().on(Player::instance()->controller.onAppRateWindow, {this, &BattleChoiceUI::switchSwap});
}

void BattleChoiceUI::onShow()
{
    // Holds the texture caches while the panels fill; the matching resume has to be reached before
    // the method goes on.
    TextureCache::suspendAllCaches();
    _rigthButtonsPanel->load();
    _leftButtonsPanel->load();
    showing().on(Player::instance()->clan.onSettingsChanged, {this, &BattleChoiceUI::onClanSettingsChanged});
    showCurrencyPanel();
    showMainButtonsPanel();
    showBackground();
    showSettingsButton();
    TextureCache::resumeAllCaches();

    followTutorial();
    _userInfoPanel->load();
    _freeChestsPanel->load();
    // Added once more to bring the texts in front of what has joined the screen since init().
    addChild(_labelLayer);
    // The layout needs the loaded panels' sizes, and the stars need the layout, since their target
    // is read from where the gauge stands. Keep this order.
    updateLayout();
    flyNewStars();
}

void BattleChoiceUI::followTutorial()
{
    const Player& player = *Player::instance();
    const int step = player.tutorial.nextStep();
    if (step == TutorialManager::MENU_STEP)
        TutorialManager::step2(this);

    // The two panels share one place, so at most one of them may be visible: the free chests at
    // step 0, the tutorial above it.
    _freeChestsPanel->setVisible(step == 0);
    if (_tutorialPanel) {
        _tutorialPanel->setVisible(step > 0);
        _tutorialPanel->load();
    }
    // A player who is through the tutorial and has never changed the name is asked for one on each
    // showing.
    if (step == 0 && player.nameData.countChangeName() == 0)
        WindowsHelper::showChangeNameWindow();
}

void BattleChoiceUI::updateLayout()
{
    using namespace LayoutUtil;
    BaseScreenUI::updateLayout();
    const int centerX = baseWidth() / 2;
    const int centerY = baseHeight() / 2;

    // The button comes first because the arena name, the chests and the upper panels are aligned
    // to it.
    moveToCenter(_playButton, centerX, centerY + 120);
    moveBelow(_arenaNameTF, _playButton, 10);
    moveToSameCenterX(_arenaNameTF, _playButton);
    moveBelow(_chestsOpenPanel, _playButton, 180);
    moveToCenterX(_chestsOpenPanel, centerX);

    moveToTopBound(_userInfoPanel, 150);
    moveRightOf(_freeChestsPanel, _userInfoPanel, 15);
    moveToSameTop(_freeChestsPanel, _userInfoPanel);
    // Both panels are placed relative to each other before this, so the group moves them sideways
    // as one.
    moveToSameCenterX(LayoutGroup(_userInfoPanel, _freeChestsPanel), _playButton);
    if (_tutorialPanel)
        moveToSamePosition(_tutorialPanel, _freeChestsPanel);

    moveToRightBound(_rigthButtonsPanel, baseWidth() - 20);
    moveToCenterY(_rigthButtonsPanel, centerY - 80);
    moveToLeftBound(_leftButtonsPanel, 30);
    moveToSameTop(_leftButtonsPanel, _rigthButtonsPanel);

    if (_arenaImg) {
        _arenaImgX = centerX;
        // The middle of the picture rests 100 above the point where its lower edge would meet the
        // screen's centre: with a centre of 960 and a height of 800 that gives 960 - 400 - 100 =
        // 460.
        _arenaImgY = centerY - halfOf(_arenaImg->baseHeight()) - 100;
        _arenaImg->setPosition(_arenaImgX, _arenaImgY);
    }
}

void BattleChoiceUI::flyNewStars()
{
    const Player& player = *Player::instance();
    const int stars = player.chests.kingChestStars.intValue();
    // With 4 stars at the last showing and 7 now, 3 are new. The count is stored before the checks
    // below, so stars that may not fly now do not fly later either. After the stars have been
    // spent the difference is negative, and nothing flies.
    const int newStars = stars - std::exchange(_preventSpheresCount, stars);
    const auto& progress = _freeChestsPanel->crownChest()->progress();
    if (newStars <= 0 || !lastBattleWasRated() || !player.controller.kingChest() ||
        player.controller.canOpenKingChest() || !player.controller.isKingChestAvailable())
        return;

    // The gauge goes back to the count it had before its last load(), say 4 of 7, and each landing
    // star adds one until it shows 7 again.
    progress->setCurrentCount(progress->preventCount());
    // The orb sits deep inside the panels, so its origin is taken through stage coordinates into
    // this view's own.
    const Point target = globalToLocal(progress->orb()->localToGlobal({}));
    for (int index = 0; index < newStars; ++index)
        flyStar(index, target);
}

void BattleChoiceUI::flyStar(int index, Point target)
{
    // Images are kept for later showings. Indexes come in rising order from 0, so the list never
    // needs more than one new entry at a time.
    if (index == std::ssize(_crownChestSpheres))
        _crownChestSpheres.push_back(create<gpu::Image>(GameSYS::textures->imgs.ico_orb_01()));
    const auto orb = addChild(_crownChestSpheres[index]);
    orb->setTouchable(false);
    // A reused image still has the small scale that its last flight ended with.
    orb->setScale(1);
    LayoutUtil::moveToCenter(orb, LayoutUtil::halfOf(baseWidth()), LayoutUtil::halfOf(baseHeight()) - 150);

    const auto progress = _freeChestsPanel->crownChest()->progress();
    const auto arrive = [orb, progress] {
        orb->removeFromParent();
        progress->setCurrentCount(progress->currentCount() + 1);
    };
    // Flights overlap: star 0 leaves after 1.5 s and lands at 2.3 s, star 1 leaves at 2.1 s and
    // lands at 2.9 s.
    _sphereTweens.push_back(tween::to(orb, 0.8)
                                .x(target.x)
                                .y(target.y)
                                .scale(progress->orb()->scale())
                                .delay(1.5 + 0.6 * index)
                                .ease(tween::Ease::SineInOut)
                                .onComplete({this, arrive}));
}

void BattleChoiceUI::clear()
{
    _rigthButtonsPanel->clear();
    _leftButtonsPanel->clear();
    _chestsOpenPanel->clear();
    _freeChestsPanel->clear();
    _userInfoPanel->clear();
    // The search screen may have taken the picture over by now, so it keeps playing.
    if (const auto picture = std::exchange(_arenaImg, nullptr))
        removeChild(picture);
}

void BattleChoiceUI::onHide()
{
    // Completing a flight runs its arrival, which removes the orb and counts it on the gauge. The
    // list is emptied first, so the next showing starts with no old flights.
    for (const auto& flight : std::exchange(_sphereTweens, {}))
        flight->complete();
}

void BattleChoiceUI::switchSwap(bool isBlocked)
{
    // A pause within the showing, while a window over the screen takes the touches; the showing's end stops it.
    if (isBlocked)
        _swapController->deactivate();
    else
        _swapController->activate();
}

void BattleChoiceUI::onClanSettingsChanged(bool iconChanged)
{
    // The clan's icon is the only setting seen here.
    if (iconChanged)
        _userInfoPanel->loadPlayerClanImg();
}

} // namespace mq::game
