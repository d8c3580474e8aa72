#pragma once

#include "game/GUI/windows/GpuWindow.h"

#include <string>
#include <vector>

namespace mq::display {
class NativeTextArea;
}

namespace mq::gpu {
class Image;
}

namespace mq::game {

class CustomButton;

/// A title, a message and a row of the caller's buttons; as high as these need. WindowsHelper makes the usual ones.
class MessageBoxWindow : public GpuWindow {
public:
    static constexpr int WINWIDTH = 900;
    static constexpr int TITLE_BG_HEIGHT = 86;

    /// The box's own close button does nothing but send this.
    Signal onCloseClick;

    /// Once. The box is laid out, not opened.
    void load(const std::string& title, const std::string& message, std::vector<Ref<CustomButton>> buttons,
              const Handler<>& onDone = {});
    void hideCloseBtn();
    /// The buttons go at once, so none can be pressed while the box shrinks.
    void close() override;

    const std::string& title() const;
    const std::string& message() const;
    const std::vector<Ref<CustomButton>>& buttons() const { return _buttons; }

protected:
    void init() override;

private:
    void layOut();

    Ref<gpu::Image> _bg;
    Ref<gpu::Image> _titleBg;
    Ref<display::NativeTextArea> _titleTF;
    Ref<display::NativeTextArea> _messageTF;
    Ref<CustomButton> _closeBtn;
    std::vector<Ref<CustomButton>> _buttons;
};

} // namespace mq::game
