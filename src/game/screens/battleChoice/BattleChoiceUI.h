#pragma once

#include "game/screens/BaseScreenUI.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"

namespace mq::game {

class ArenaAnimationItem;
class ChestsOpenPanel;
class FreeChestsPanel;
class LeftButtonsPanel;
class PlayerInfoPanel;
class RightButtonsPanel;
class SwapController;
class TextFieldButton;
class TutorialPanel;

/// The home of the game: the arena, the battle button, the chests and the ways to everything else.
class BattleChoiceUI final : public BaseScreenUI {
public:
    void load() override;
    void onShow();
    void clear() override;
    /// Lets the flying stars arrive at once.
    void onHide();

    // The pieces that transitions move and hints point at.

    /// None while hidden, and for an arena without a picture.
    const Ref<ArenaAnimationItem>& areanaImg() const { return _arenaImg; }
    /// Where the picture rests.
    double arenaImgX() const { return _arenaImgX; }
    double arenaImgY() const { return _arenaImgY; }
    const Ref<display::NativeTextArea>& arenaNameTA() const { return _arenaNameTF; }
    const Ref<TextFieldButton>& playButton() const { return _playButton; }
    const Ref<PlayerInfoPanel>& userInfoPanel() const { return _userInfoPanel; }
    const Ref<ChestsOpenPanel>& chestsOpenPanel() const { return _chestsOpenPanel; }
    const Ref<FreeChestsPanel>& freeChestsPanel() const { return _freeChestsPanel; }
    const Ref<LeftButtonsPanel>& leftButtonsPanel() const { return _leftButtonsPanel; }
    const Ref<RightButtonsPanel>& rightButtonsPanel() const { return _rigthButtonsPanel; }

private:
    void init() override;
    void updateLayout() override;
    void followTutorial();
    void flyNewStars();
    void flyStar(int index, Point target);
    void switchSwap(bool isBlocked);
    void onClanSettingsChanged(bool iconChanged);

    Ref<ArenaAnimationItem> _arenaImg;
    double _arenaImgX = 0;
    double _arenaImgY = 0;
    Ref<display::NativeTextArea> _arenaNameTF;
    Ref<TextFieldButton> _playButton;
    Ref<LeftButtonsPanel> _leftButtonsPanel;
    Ref<RightButtonsPanel> _rigthButtonsPanel;
    Ref<PlayerInfoPanel> _userInfoPanel;
    Ref<FreeChestsPanel> _freeChestsPanel;
    Ref<ChestsOpenPanel> _chestsOpenPanel;
    /// Only when the tutorial was running as this was built.
    Ref<TutorialPanel> _tutorialPanel;
    Ref<SwapController> _swapController;

    std::vector<Ref<gpu::Image>> _crownChestSpheres;
    std::vector<Ref<tween::Tween>> _sphereTweens;
    /// The player's stars at the previous showing.
    int _preventSpheresCount = 0;
};

} // namespace mq::game
