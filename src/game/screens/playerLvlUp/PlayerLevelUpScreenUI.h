#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/playerLvlUp/ui/UpPlayerLvlIcon.h"
#include "game/screens/playerLvlUp/ui/UpPlayerLvlPanel.h"

namespace mq::game {

class Audio;
class TextFieldButton;

/// Celebrates the player's new level: the badge, what each tower has gained, a fanfare and a way out.
class PlayerLevelUpScreenUI final : public BaseScreenUI {
public:
    void load() override;

    // What the level-up transition moves. The badge may spend a while on its wings, outside this UI.
    const Ref<UpPlayerLvlIcon>& upPlayerLvlIcon() const { return _icon; }
    const Ref<UpPlayerLvlPanel>& upPlayerLvlPanel() const { return _panel; }
    const Ref<TextFieldButton>& closeButton() const { return _closeButton; }

private:
    void init() override;
    void updateLayout() override;
    void close();

    Ref<UpPlayerLvlIcon> _icon;
    Ref<UpPlayerLvlPanel> _panel;
    Ref<TextFieldButton> _closeButton;
    Ref<Audio> _sound;
};

} // namespace mq::game
