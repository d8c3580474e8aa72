/*
 * Builds the HUD of a live battle and passes each state on to its parts. init() creates the
 * children in drawing order, initialize() ties them to the screen, and renderState() updates them
 * from then on. Most controls are placed relative to others, so the order of the steps in
 * updateLayout() and layOutControls() matters. The cards and the chat take turns: showChat() shows
 * one and hides the other. clear() empties the parts for a rollback too, so what has to survive
 * one is reset in onNewBattle() instead.
 */
#include "game/screens/battle/hud/BattleUI.h"

#include "game/GUI/windows/GpuWindow.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/screens/battle/hud/boss/PlayerAbilityMessagePanel.h"
#include "game/screens/battle/hud/chat/BattleChatPanel.h"
#include "game/screens/battle/hud/chat/ChatAnimPanel.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/hand/NextCardPanel.h"
#include "game/screens/battle/hud/mana/ManaPanel.h"
#include "game/screens/battle/hud/time/TimerPanel.h"
#include "game/screens/battle/ui/CheatPanel.h"
#include "game/screens/battle/ui/SelectedPanel.h"
#include "game/screens/battle/views/BuildingBar.h"
#include "game/screens/battle/views/DeployTimerView.h"
#include "game/screens/battle/views/UnitBar.h"
#include "game/uiComponents/button/ButtonSkin.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

/// Between the HUD's centre line and each speech bubble.
constexpr int BUBBLE_GAP = 50;
/// So that the unit panels stand beside the cheat panel on a phone's width.
constexpr double UNIT_PANEL_SCALE = 0.9;

} // namespace

void BattleUI::init()
{
    const ImgsTextureFolder& imgs = GameSYS::textures->imgs;
    const Handler<> toggleChat{this, &BattleUI::toggleChat};
    const Handler<> placeBubbles{this, &BattleUI::placeBubbles};

    // The first child, so that the bars and clocks that are put into it later lie beneath all the
    // panels.
    _hudSprite = addChild(create<gpu::Sprite>());
    _scorePanel = addChild(create<ScorePanel>());
    _timerPanel = addChild(create<TimerPanel>());
    _opponentPanel = addChild(create<UserInfoPanel>());
    // All of these lie over the arena, which has to get the taps.
    for (const Ref<gpu::DisplayObject>& display : children())
        display->setTouchable(false);

    // Children from here on are added after the loop and so keep their touches; a display that has
    // to let taps through must be added above it or be switched off by itself, as the selected
    // panel is.
    _cardsPanel = addChild(create<BattleCardsPanel>());
    _nextCardPanel = addChild(create<NextCardPanel>());
    _manaPanel = addChild(create<ManaPanel>());
    _chatButton = addChild(CustomButton::withIcon(imgs.ico_btn_01a_chat(), toggleChat, ButtonSkin::ROUND_BUTTON));
    _quitButton = addChild(CustomButton::withIcon(imgs.ico_btn_01c_close_01(), {this, &BattleUI::onQuitClick},
                                                  ButtonSkin::SMALL_RED_ROUND_BUTTON));
    _chatPanel = addChild(create<BattleChatPanel>(toggleChat));
    _ownBubble = addChild(create<ChatAnimPanel>(true, placeBubbles));
    _opponentBubble = addChild(create<ChatAnimPanel>(false, placeBubbles));
    _bossWarnings = addChild(create<PlayerAbilityMessagePanel>());
    _selectedPanel = addChild(create<SelectedPanel>());
    _selectedPanel->setTouchable(false);
    _fixedPanel = addChild(create<SelectedPanel>(true));
    _selectedPanel->setScale(UNIT_PANEL_SCALE);
    _fixedPanel->setScale(UNIT_PANEL_SCALE);
    _cheatPanel = addChild(create<CheatPanel>());
    // Needs both the chat panel and the cards, so it waits until they exist.
    showChat(false);

    hideSettingsButton();
    hideCurrencyPanel();
}

void BattleUI::initialize(BaseScreen& owner)
{
    // Sets `screen`, which all the lines below read.
    BaseBattleUI::initialize(owner);
    _unitBars = create<CachedViewController<UnitBar>>(_hudSprite, screen->renderInfo);
    _deployClocks = create<CachedViewController<DeployTimerView>>(_hudSprite, screen->renderInfo);
    _buildingBars = create<CachedViewController<BuildingBar>>(_hudSprite, screen->renderInfo);
    _cardsPanel->load(screen.get(), this);
    _cheatPanel->init(screen.lock());
    _selectedPanel->init(screen->renderInfo, this);
    _fixedPanel->init(screen->renderInfo, this);
    const bool showsDebug = !RenderInfo::releaseProfile;
    _cheatPanel->setShown(showsDebug);
    _selectedPanel->setVisible(showsDebug);
    _fixedPanel->setVisible(showsDebug);
}

void BattleUI::onNewBattle()
{
    showChat(false);
    // clear() leaves the bubbles alone, so a message on show is not cut off by a rollback.
    _ownBubble->reset();
    _opponentBubble->reset();
}

void BattleUI::renderState(const battle::WorldState& state, battle::WorldLogic& logic)
{
    const battle::GameState& game = *state.gameState;
    BaseBattleUI::renderState(state, logic);
    showButtons();
    _unitBars->update(state, game.units);
    _deployClocks->update(state, game.clientLogger.deployEvents);
    _buildingBars->update(state, game.buildings);
    _manaPanel->renderState(state, logic.gameLogic);
    _timerPanel->renderState(state);
    _scorePanel->renderState(logic);
    // Handed on before the cards see the state, and dropped at once, so that it holds for a single
    // state.
    _cardsPanel->setStateFirst(std::exchange(_firstState, false));
    _cardsPanel->renderState(state, logic.gameLogic);
    _nextCardPanel->renderState(state);
    _bossWarnings->renderState(state);
    if (_cheatPanel->visible())
        _cheatPanel->renderState(state, logic);
    if (!RenderInfo::releaseProfile) {
        _selectedPanel->renderState(state);
        _fixedPanel->renderState(state);
    }
    // The opponent's data comes with the state, so the panel is filled here and not in
    // initialize().
    if (!_opponentPanel->isLoaded())
        loadOpponent(state);
    _ownBubble->update(game.clientLogger);
    _opponentBubble->update(game.clientLogger);
}

void BattleUI::showButtons()
{
    // The chat and quit buttons are never shown together: these two battle types get the chat, the
    // tutorial gets neither, and the others can be quit.
    const bool canChat = _type == BattleType::MATCHMAKING || _type == BattleType::FIENDLY;
    _chatButton->setVisible(canChat);
    _quitButton->setVisible(!canChat && _type != BattleType::TUTORIAL);
}

void BattleUI::loadOpponent(const battle::WorldState& state)
{
    const battle::PlayerData& opponent = state.gameState->requirePlayer(GameSYS::opponentId);
    _opponentPanel->load(displayNameOf(opponent), opponent.clanTitle.value_or(""), opponent.clanIcon,
                         trunc32(opponent.rate), screen->renderInfo->battleType);
    // The layout may have run before this name was known, so the font size is worked out again.
    fitOpponentName();
}

void BattleUI::fitOpponentName()
{
    constexpr int GAP_PIXELS = 10;
    display::TextArea& name = *_opponentPanel->nameTF();
    // The room from the name's left edge to the timer, turned from HUD units into pixels. With the
    // timer at 400, the panel at 20, the name at 60 in it and a scale of 0.5, that is 320 * 0.5 -
    // 10 = 150.
    const double pixels = (_timerPanel->x() - _opponentPanel->x() - name.x()) * scaleX() - GAP_PIXELS;
    name.setFontSize(TextUtil::getCurrentSize(name.text(), UserInfoPanel::DEFAULT_NAME_SIZE, pixels, true, scaleX()));
}

void BattleUI::clear()
{
    _unitBars->clear();
    _deployClocks->clear();
    _buildingBars->clear();
    _selectedPanel->clear();
    _fixedPanel->clear();
    _cheatPanel->clear();
    _manaPanel->clear();
    _opponentPanel->clear();
    _bossWarnings->clear();
    _timerPanel->clear();
    _cardsPanel->clear();
    // The window is not a child of the HUD, so hiding or clearing the HUD would not take it away.
    closeExitWindow();
    BaseBattleUI::clear();
}

void BattleUI::updateLayout()
{
    const LayoutBox hud(0, 0, baseWidth(), baseHeight());
    // Comes first, because the chat, the unit panels and the cheat panel's room are all measured
    // from the cards.
    layOutControls();
    LayoutUtil::moveToSameRight(_scorePanel, hud);
    LayoutUtil::moveToSameCenterY(_scorePanel, hud);
    LayoutUtil::moveToSameTop(_timerPanel, hud, 15);
    LayoutUtil::moveToSameCenterX(_timerPanel, hud, 56);
    _opponentPanel->setPosition(20, 20);
    LayoutUtil::moveToSameCenter(_chatPanel, _cardsPanel, 0, -20);
    // The player's own bubble stands on the chat panel's top edge, so the chat has to be in place.
    placeBubbles();
    _bossWarnings->setPosition(hud.centerX(), hud.centerY() - 30);
    _bossWarnings->resize(hud.width());
    LayoutUtil::moveToSameLeft(_selectedPanel, hud, 10);
    // Above the chat and quit buttons as well, which stand higher than the cards.
    LayoutUtil::moveAbove(_selectedPanel, LayoutGroup(_cardsPanel, _chatButton, _quitButton), 20);
    LayoutUtil::moveToSameLeft(_fixedPanel, hud, 10);
    LayoutUtil::moveAbove(_fixedPanel, _selectedPanel, 20);
    constexpr double CHEAT_PANEL_MARGIN = 10;
    // The cheat panel gets what is left between the fixed panel, the timer, the score and the
    // cards, so all four must have been placed. With the fixed panel ending at 200 and the score
    // starting at 600, the room is 400 wide, and 380 from 210 on after the margins.
    const double roomLeft = _fixedPanel->x() + _fixedPanel->width();
    const double roomTop = _timerPanel->bounds().bottom();
    _cheatPanel->room =
        Rectangle{roomLeft, roomTop, _scorePanel->bounds().x - roomLeft, _cardsPanel->bounds().y - roomTop}.inflated(
            -CHEAT_PANEL_MARGIN, -CHEAT_PANEL_MARGIN);
    BaseBattleUI::updateLayout();
    // Measures from the timer and the opponent's panel, and so follows their placing.
    fitOpponentName();
}

// The mana panel is the anchor at the bottom: the cards stand on it, the next card goes beside the
// cards, and the two buttons go above the next card. Each step reads the bounds that an earlier
// one has set.
void BattleUI::layOutControls()
{
    const LayoutBox hud(0, 0, baseWidth(), baseHeight());
    LayoutUtil::moveToSameBottom(_manaPanel, hud);
    LayoutUtil::moveToSameCenterX(_manaPanel, hud);
    LayoutUtil::moveAbove(_cardsPanel, _manaPanel, ManaPanel::HEADROOM);
    LayoutUtil::moveToSameCenterX(_cardsPanel, _manaPanel);
    LayoutUtil::moveLeftOf(_nextCardPanel, _cardsPanel, -40);
    LayoutUtil::moveToSameBottom(_nextCardPanel, _manaPanel, 30);
    LayoutUtil::moveAbove(_chatButton, _nextCardPanel, -45);
    LayoutUtil::moveToSameCenterX(_chatButton, _nextCardPanel);
    // The quit button stays behind when the rest moves right, which brings the next card under it.
    LayoutUtil::moveAbove(_quitButton, _nextCardPanel, -50);
    LayoutUtil::moveToSameCenterX(_quitButton, _nextCardPanel, 90);
    // Moving these as one group centres them together and keeps the distances between them.
    LayoutUtil::moveToSameCenterX(LayoutGroup(_cardsPanel, _chatButton, _nextCardPanel, _manaPanel), hud);
}

// Also called back by the bubbles. The player's own is held by its right and bottom edges, so it
// has to be moved whenever its size changes.
void BattleUI::placeBubbles()
{
    // For a width of 1080 the centre is 540: one bubble ends at 490, the other starts at 590, and
    // both may be 490 wide, which just reaches the HUD's edge.
    const int center = baseWidth() / 2;
    LayoutUtil::moveToRightBound(_ownBubble, center - BUBBLE_GAP);
    LayoutUtil::moveToBottomBound(_ownBubble, _chatPanel->bounds().y);
    LayoutUtil::moveToLeftBound(_opponentBubble, center + BUBBLE_GAP);
    LayoutUtil::moveBelow(_opponentBubble, _timerPanel, 150);
    _ownBubble->setMaxWidth(center - BUBBLE_GAP);
    _opponentBubble->setMaxWidth(center - BUBBLE_GAP);
}

void BattleUI::toggleChat()
{
    showChat(!_chatPanel->visible());
}

void BattleUI::showChat(bool isShown)
{
    _chatPanel->setVisible(isShown);
    _cardsPanel->setVisible(!isShown);
}

void BattleUI::onQuitClick()
{
    // Kept so that clear() can close the window if the battle ends while the question is open.
    _exitWindow = WindowsHelper::showBattleExitWindow();
}

void BattleUI::closeExitWindow()
{
    // The reference is dropped first, so a second clear() finds nothing to do. A window that the
    // player has already closed is no longer among the opened ones and is not closed again.
    const Ref<IWindow> window = std::exchange(_exitWindow, nullptr);
    if (std::ranges::count(WindowsManager::getOpenedWindows(), window) > 0)
        WindowsManager::closeWindow(window);
}

} // namespace mq::game
