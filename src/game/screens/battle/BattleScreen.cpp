/*
 * Puts a battle on screen, live or replayed: a scaled layer with the arena, the field and the
 * debug views, and one of two HUDs. load() picks the HUD and the arena; after that each
 * onNewState() stores the state in renderInfo, from which render() feeds the views. A game state
 * other than the last one starts the views afresh. onResize() scales the layer and sets up
 * viewPort to match, which the views share through renderInfo, so that field positions fall on the
 * drawn arena.
 */
#include "game/screens/battle/BattleScreen.h"

#include "app/AppSYS.h"
#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/IBattleInput.h"
#include "game/model/IServerManager.h"
#include "game/module/MainGameManager.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/ArenaBackground.h"
#include "game/screens/battle/CardHighlight.h"
#include "game/screens/battle/ForbiddenZone.h"
#include "game/screens/battle/debug/DebugOverlay.h"
#include "game/screens/battle/debug/DebugPanel.h"
#include "game/screens/battle/debug/UnitSelector.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/ReplayUI.h"
#include "game/screens/battle/views/FieldView.h"
#include "game/view/GameView.h"
#include "platform/runtime/Stage.h"
#include "util/RandomUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

/// A replay shows both hands, and moves the arena down to make room for the upper one.
constexpr double REPLAY_SHIFT = 130;

void playFightMusic()
{
    Audio& music = *GameSYS::musicAudio();
    // The track is set before the check, so a start from silence plays the new choice.
    music.setId(RandomUtil::getBool() ? AudioConstants::MUSIC_FIGHT_1 : AudioConstants::MUSIC_FIGHT_2);
    if (!music.isPlaying())
        music.play();
}

} // namespace

const Ref<BattleScreen>& BattleScreen::instance()
{
    static const Ref<BattleScreen> screen = create<BattleScreen>();
    return screen;
}

void BattleScreen::init()
{
    // Has to precede createArenaLayer(), which hands renderInfo to the views.
    renderInfo->viewPort = viewPort;
    createArenaLayer();
    // Before the HUD, whose cheat panel sets the select mode from its saved settings.
    _selector = create<UnitSelector>(renderInfo, _commonLayer);
    _battleUI = create<BattleUI>();
    _replayUI = create<ReplayUI>();
    BaseScreen::init();
    _replayUI->initialize(*this);

    addEventListener(gpu::TOUCH, {_selector, &UnitSelector::onTouch});
}

Ref<BaseScreenUI> BattleScreen::createUI()
{
    // init() creates this HUD before it calls the base version; any earlier call would return
    // null.
    return _battleUI;
}

void BattleScreen::createArenaLayer()
{
    _commonLayer = addChild(create<gpu::Sprite>());
    // Later children draw over earlier ones: the forbidden zone and the debug overlay lie under
    // the units, the debug panel above them.
    _background = _commonLayer->addChild(create<ArenaBackground>());
    _forbiddenZone = _commonLayer->addChild(create<ForbiddenZone>());
    _debugOverlay = _commonLayer->addChild(create<DebugOverlay>());
    _field = _commonLayer->addChild(create<FieldView>());
    _debugPanel = _commonLayer->addChild(create<DebugPanel>());
    _debugOverlay->load(renderInfo);
    _field->load(renderInfo);
    _debugPanel->load(*this);
}

void BattleScreen::load(Ref<IServerManager> server, bool isReplay, const Ref<battle::WorldState>& initialState)
{
    _server = std::move(server);
    // Kept for onShow(), which picks the background by it, so load() has to come before the screen
    // is shown.
    _arenaId = initialState->gameState->arenaId;
    if (isReplay)
        setUI(_replayUI);
    else
        setUI(_battleUI);
    // Has to follow setUI(), because baseBattleUI() returns whichever HUD is current.
    baseBattleUI()->onNewBattle();
    _battleUI->setVisible(true);
    _debugPanel->load(*this);

    // A negative pivot moves content down: a point at y = 0 is drawn 130 layer units lower. The
    // health bars get the same pivot to stay with their units, and a live battle sets both back to
    // 0.
    const double pivotY = isReplay ? -REPLAY_SHIFT : 0;
    _commonLayer->setPivotY(pivotY);
    _replayUI->hpBarsLayer()->setPivotY(pivotY);
    playFightMusic();
}

void BattleScreen::setInput(const Ref<IBattleInput>& input)
{
    // Drops the subscription to the previous input. With a null input none takes its place.
    _inputWatch.close();
    renderInfo->input = input;
    if (input)
        _inputWatch.on(input->onHasTroubleChanged, {this, &BattleScreen::onInputTroubleChanged});
}

void BattleScreen::onInputTroubleChanged()
{
    if (renderInfo->input->hasTrouble())
        GameView::instance()->showLostConnectinoIcon();
    else
        GameView::instance()->hideLostConnectinoIcon();
}

void BattleScreen::setStateFirst(bool first)
{
    baseBattleUI()->setStateFirst(first);
}

Ref<BaseBattleUI> BattleScreen::baseBattleUI() const
{
    return ui().as<BaseBattleUI>();
}

void BattleScreen::onNewState(const Ref<battle::WorldState>& state, const Ref<battle::WorldLogic>& logic,
                              std::optional<BattleType> battleType)
{
    // While updates are manual, an incoming state is dropped whole, with its libraries and battle
    // type.
    if (_manualUpdates)
        return;
    // Set before anything renders, because the views look up their units there.
    AnimUtil::gameLibs = logic->gameLogic.libraries;
    renderInfo->setState(state, logic);
    renderInfo->battleType = battleType;

    if (state->gameState != _lastGameState) {
        // Needs the new state in renderInfo, since reset() reads the order of the players from it.
        reset();
        ui()->load();
        _lastGameState = state->gameState;
    } else if (state->gameState->isDisjoined) {
        // A disjoined state of the same battle clears the views too, but does not load the HUD
        // again.
        reset();
    }
    render();
}

void BattleScreen::render()
{
    const Ref<battle::WorldState> state = renderInfo->state;
    _forbiddenZone->update(*renderInfo);
    // Worked out before the field renders, so the highlight belongs to the state being drawn.
    renderInfo->hightlightedUnits = findHighlightedUnits();
    _field->renderState(*state);
    _debugOverlay->renderState();

    const Ref<BaseBattleUI> hud = baseBattleUI();
    hud->renderState(*state, *renderInfo->logic);
    hud->setType(type);
    if (state->gameState->gameEnded)
        hideUnAllowedZones();
}

battle::UnitList BattleScreen::findHighlightedUnits() const
{
    if (!_hoveredCard)
        return {};
    const battle::GameLogic& logic = *renderInfo->gameLogic;
    // The card leads to its unit's id, and that id to the kind.
    const battle::UnitLibItem& kind =
        logic.libraries.unit->require(logic.libraries.card->require(_hoveredCard->cardId).unitId);
    // A spell is judged by the hovered point, converted here from view to field units; for other
    // kinds the positions are field dots already.
    if (kind.type == battle::UnitTypeLibrary::NO_TARGET)
        return CardHighlight::affectedBySpell(logic, kind, viewPort->pointToDot(_hoveredCard->point));
    return CardHighlight::alertedByUnits(logic, kind, _hoveredCard->positions);
}

void BattleScreen::reset()
{
    // The first player sees the field unflipped and anybody else sees it flipped.
    viewPort->setFlip(GameSYS::playerId != renderInfo->state->players[0]);
    ui()->clear();
    _field->clear();
    _debugOverlay->forceRender();
    _forbiddenZone->reset();
    // The hover belongs to the old view; kept, it would highlight units in the next render.
    _hoveredCard.reset();
}

void BattleScreen::swapPlayers()
{
    // reset() works out the flip from playerId, so the ids have to be swapped before it.
    std::swap(GameSYS::playerId, GameSYS::opponentId);
    reset();
}

void BattleScreen::onCardHover(int cardId, Point point, std::vector<battle::Dot> positions)
{
    // An id of 0 or less means that no card is hovered any more.
    if (cardId > 0)
        _hoveredCard = HoveredCard{cardId, point, std::move(positions)};
    else
        _hoveredCard.reset();
}

void BattleScreen::showUnAllowedZones()
{
    _forbiddenZone->show();
}

void BattleScreen::hideUnAllowedZones()
{
    _forbiddenZone->setVisible(false);
}

bool BattleScreen::selectModeOn() const
{
    return _selector->isOn();
}

void BattleScreen::setSelectModeOn(bool on)
{
    _selector->setOn(on);
}

void BattleScreen::onShow()
{
    BaseScreen::onShow();
    showing().on(runtime::Stage::instance().onKeyDown, {this, &BattleScreen::onKeyDown});
    _background->show(*AnimUtil::getArena(_arenaId));
}

void BattleScreen::onResize(int width, int height)
{
    BaseScreen::onResize(width, height);

    Rectangle fitted = ArenaBackground::DESIGN;
    // Height alone decides the scale. A screen of 1200 by 1024 gives 1024 / 2048 = 0.5, and the
    // arena, 1365.5 wide at that scale, runs past both sides.
    LayoutUtil::fitHeight(fitted, LayoutBox(0, 0, width, height));
    const double arenaScale = fitted.width / ArenaBackground::DESIGN.width;
    _commonLayer->setScale(arenaScale);

    // The screen measured in layer units: 1200 by 1024 at a scale of 0.5 is 2400 by 2048. Centring
    // the design in it puts design.x at (2400 - 2731) / 2 = -165.5.
    const Rectangle visibleArea{0, 0, width / arenaScale, height / arenaScale};
    Rectangle design = ArenaBackground::DESIGN;
    LayoutUtil::moveToSameCenter(design, visibleArea);
    _background->centerOn(visibleArea);

    const Ref<battle::FieldLibItem> layout = battle::FieldLibrary::defaultField();
    const ControlLibrary& control = *ControlLibrary::instance();
    viewPort->setViewScale(CELL_SIZE);
    viewPort->setLogicSize({layout->sizeX, layout->sizeY});
    // The field's corner is given relative to the arena picture, so it moves with the centred
    // design.
    viewPort->setZeroLocation({design.x + control.fieldZeroCornerX, design.y + control.fieldZeroCornerY});
    // Read after setScale(), or it would describe the old size.
    viewPort->setScreenTransformation(_commonLayer->transformationMatrix());
    _forbiddenZone->invalidate();
}

void BattleScreen::onHide()
{
    BaseScreen::onHide();
    // Forgotten so that the next state counts as new, even one from the same battle, and loads the
    // HUD again.
    _lastGameState.reset();
    _field->clear();
    // Called here but not in reset(), which clears the field with clear() alone.
    _field->clearBossEffects();
    _forbiddenZone->letGo();
    _background->hide();
}

// In a live battle the key works only for PVE and practice, through the HUD's own quit handler; in
// other live battles it does nothing. The result is false in every case, even after quitting.
bool BattleScreen::tryBack()
{
    // A replay risks nothing by leaving, so the back key does what the speed panel's cross does.
    if (ui() == _replayUI)
        MainGameManager::instance()->quitBattle();
    else if (ui() == _battleUI && (isPVE(type) || type == BattleType::PRACTICE))
        _battleUI->onQuitClick();
    return false;
}

void BattleScreen::onKeyDown(const runtime::KeyEvent& event)
{
    // The state is tested because swapPlayers() ends in reset(), which reads the players from it.
    if (AppSYS::adminMode && stage() && renderInfo->state && event.key == runtime::keyOf('C'))
        swapPlayers();
}

} // namespace mq::game
