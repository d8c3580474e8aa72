#pragma once

#include "game/windows/FramedWindow.h"

namespace mq::game {

/// The settings of the menu screens: music and sound, the name, help, and linking another device. A new one opens for
/// each press of the settings button.
class SettingWindow final : public FramedWindow {
public:
    static constexpr Point SIZE{800, 1120};

    void preOpen() override;

    const Ref<TextFieldButton>& musicToggle() const { return _musicToggle; }
    const Ref<TextFieldButton>& soundToggle() const { return _soundToggle; }

private:
    void init() override;
    Ref<display::NativeTextArea> addCaption(std::string_view key);
    Ref<TextFieldButton> addWideButton(std::string_view key, void (SettingWindow::*onClick)());
    Ref<CustomButton> addSocialButton();
    void layOut();

    void switchMusic();
    void switchSound();
    void changeName();
    void openHelp();
    void attachDevice();

    Ref<display::NativeTextArea> _playerId;
    Ref<display::NativeTextArea> _musicCaption;
    Ref<TextFieldButton> _musicToggle;
    Ref<display::NativeTextArea> _soundCaption;
    Ref<TextFieldButton> _soundToggle;
    Ref<display::NativeTextArea> _languageCaption;
    Ref<TextFieldButton> _languageButton;
    Ref<display::NativeTextArea> _socialCaption;
    Ref<CustomButton> _socialButton;
    Ref<display::NativeTextArea> _nameCaption;
    Ref<TextFieldButton> _nameButton;
    Ref<TextFieldButton> _helpButton;
    Ref<TextFieldButton> _attachButton;
    Ref<TextFieldButton> _closeButton;
};

} // namespace mq::game
