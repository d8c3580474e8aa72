#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

#include <functional>

namespace mq::display {
class TextArea;
}

namespace mq::game {

class TBStageText;

/// A value of a clan form: a label over a framed box. A tap opens the native input over the box; when it loses the
/// focus the label shows what the field accepts of the typed text. The forms read the label, never the input.
class ClanTextBox final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// From the typed text to the label's text. When the two differ, the input is emptied.
    using Accept = std::function<std::string(const std::string& typed)>;

    struct Entry {
        int maxChars = 0;
        /// The characters that can be typed, such as "0-9"; empty for any.
        std::string restrict;
        bool multiline = false;
    };

    ClanTextBox(Point size, Ref<display::TextArea> label, const Entry& entry, Accept accept);

    /// What the form reads.
    const std::string& text() const;
    /// Shows a value without a word from the player: the label shows it and the input holds `typed`.
    void show(const std::string& shown, const std::string& typed = {});
    /// In settings mode some values are shown but not edited.
    void setEditable(bool editable);

    const Ref<TBStageText>& input() const { return _input; }
    const Ref<display::TextArea>& label() const { return _label; }
    int baseWidth() const override { return static_cast<int>(_size.x); }
    int baseHeight() const override { return static_cast<int>(_size.y); }

private:
    void init() override;
    void onFocusIn();
    void onFocusOut();
    void placeLabel();

    Point _size;
    Ref<display::TextArea> _label;
    Ref<TBStageText> _input;
    Accept _accept;
};

/// The number in a digits-only box, which must not begin with 0; otherwise `fallback`.
std::string acceptNumber(const std::string& typed, const std::string& fallback, int max = -1);

} // namespace mq::game
