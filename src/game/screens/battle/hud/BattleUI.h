#pragma once

#include "game/screens/battle/hud/BaseBattleUI.h"
#include "game/screens/battle/views/CachedViewController.h"

namespace mq::game {

class BattleCardsPanel;
class BattleChatPanel;
class BuildingBar;
class ChatAnimPanel;
class CheatPanel;
class DeployTimerView;
class GpuWindow;
class ManaPanel;
class NextCardPanel;
class PlayerAbilityMessagePanel;
class ScorePanel;
class SelectedPanel;
class TimerPanel;
class UnitBar;
class UserInfoPanel;

/// The HUD of a battle that the player fights. It only reads the battle; plays and messages leave through the screen's
/// input, and come back as events of a later state.
class BattleUI final : public BaseBattleUI {
public:
    BattleUI() : BaseBattleUI(-75) {}

    void initialize(BaseScreen& owner) override;
    void onNewBattle() override;
    void renderState(const battle::WorldState& state, battle::WorldLogic& logic) override;
    void setType(BattleType type) override { _type = type; }
    void onLeaveBattle() override { closeExitWindow(); }
    void clear() override;

    bool isEnabled() const override { return _hudSprite->visible(); }
    void setIsEnabled(bool enabled) override { _hudSprite->setVisible(enabled); }

    /// Opens the exit dialog.
    void onQuitClick();

    // For the tutorial to point at, and for the transition into the battle to move.
    const Ref<BattleCardsPanel>& cardsPanel() const { return _cardsPanel; }
    const Ref<ManaPanel>& manaPanel() const { return _manaPanel; }
    const Ref<CustomButton>& chatButton() const { return _chatButton; }
    const Ref<NextCardPanel>& nextCardPanel() const { return _nextCardPanel; }
    const Ref<TimerPanel>& timerPanel() const { return _timerPanel; }
    const Ref<ScorePanel>& scorePanel() const { return _scorePanel; }
    const Ref<UserInfoPanel>& opponentPanel() const { return _opponentPanel; }
    const Ref<CheatPanel>& cheatPanel() const { return _cheatPanel; }
    /// Of the unit under the pointer, and of the unit fixed by a press.
    const Ref<SelectedPanel>& selectedPanel() const { return _selectedPanel; }
    const Ref<SelectedPanel>& fixedPanel() const { return _fixedPanel; }

private:
    void init() override;
    void updateLayout() override;
    void layOutControls();
    void placeBubbles();
    void showButtons();
    void loadOpponent(const battle::WorldState& state);
    void fitOpponentName();
    void toggleChat();
    void showChat(bool isShown);
    void closeExitWindow();

    Ref<gpu::Sprite> _hudSprite;
    Ref<CachedViewController<UnitBar>> _unitBars;
    Ref<CachedViewController<DeployTimerView>> _deployClocks;
    Ref<CachedViewController<BuildingBar>> _buildingBars;

    Ref<ScorePanel> _scorePanel;
    Ref<TimerPanel> _timerPanel;
    Ref<UserInfoPanel> _opponentPanel;
    Ref<BattleCardsPanel> _cardsPanel;
    Ref<NextCardPanel> _nextCardPanel;
    Ref<ManaPanel> _manaPanel;
    Ref<CustomButton> _chatButton;
    Ref<CustomButton> _quitButton;
    Ref<BattleChatPanel> _chatPanel;
    Ref<ChatAnimPanel> _ownBubble;
    Ref<ChatAnimPanel> _opponentBubble;
    Ref<PlayerAbilityMessagePanel> _bossWarnings;
    Ref<SelectedPanel> _selectedPanel;
    Ref<SelectedPanel> _fixedPanel;
    Ref<CheatPanel> _cheatPanel;

    /// None before the first battle.
    std::optional<BattleType> _type;
    Ref<GpuWindow> _exitWindow;
};

} // namespace mq::game
