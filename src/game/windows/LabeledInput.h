#pragma once

#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
class NativeTextArea;
}

namespace mq::game {

class TBStageText;

/// A dialog's text box: a plate, an input on it, and a label that shows the text while the input has no focus.
class LabeledInput final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// The label is given the plate's size. `maxChars` 0 is no limit.
    LabeledInput(Point plateSize, Point inputSize, Ref<display::NativeTextArea> label, int maxChars = 0);

    /// The label's text: what was typed, or else the prompt.
    const std::string& text() const;
    /// Empties the input, and shows the prompt until the player has been in it.
    void reset(const std::string& prompt = {});
    /// From now on the label shows this text whenever the input is empty.
    void setDefaultText(const std::string& text);

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void onFocusOut();

    Point _plateSize;
    std::string _defaultText;
    Ref<TBStageText> _input;
    Ref<display::NativeTextArea> _label;
};

} // namespace mq::game
