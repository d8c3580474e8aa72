#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"

namespace mq::game {

class LabeledInput;

/// Asks for one line of text. Its one button closes it, so the callback always comes, if only with an empty text.
class InputWindow final : public FramedWindow, public IInputWindow {
public:
    void load(const std::string& title, const std::string& description,
              const Handler<const std::string&>& callback) override;
    void close() override;
    void centerWindow(const Rectangle& area) override;

private:
    void init() override;

    Ref<display::NativeTextArea> _description;
    Ref<LabeledInput> _input;
    Ref<TextFieldButton> _okButton;
    Handler<const std::string&> _callback;
};

} // namespace mq::game
