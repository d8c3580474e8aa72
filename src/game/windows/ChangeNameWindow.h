#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"

namespace mq::game {

class LabeledInput;

/// Asks for the player's name. The first time, right after the tutorial, it has no close button.
class ChangeNameWindow final : public FramedWindow, public IChangeNameWindow {
public:
    void load(const Handler<>& onClosed) override;
    void close() override;
    void centerWindow(const Rectangle& area) override;

private:
    void init() override;
    void layOut();
    void changeName();

    Ref<display::NativeTextArea> _description;
    Ref<display::NativeTextArea> _caption;
    Ref<LabeledInput> _input;
    Ref<TextFieldButton> _changeButton;
    Ref<TextFieldButton> _closeButton;
    Handler<> _onClosed;
};

} // namespace mq::game
