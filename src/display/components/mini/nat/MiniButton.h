#pragma once

#include "display/components/BaseButton.h"
#include "display/components/mini/nat/MiniLabel.h"
#include "platform/vector/Sprite.h"

namespace mq::display {

/// A developer tool's button on the vector list: a flat, framed rectangle of 100 by 20 that darkens when pressed.
class MiniButton : public BaseButton {
public:
    using Color = std::uint32_t;

    /// A colour of -1 asks for the default, or for the one derived from the others.
    static constexpr int DEFAULT_COLOR = -1;

    /// Whether the button keeps its width or takes its content's.
    enum class Width { Fixed, OfContent };

    /// With a label of its own.
    explicit MiniButton(const std::string& text = {}, const Handler<BaseComponent&>& onClick = {},
                        Width width = Width::Fixed, int bgColor = DEFAULT_COLOR);
    explicit MiniButton(Ref<BaseComponent> content, const Handler<BaseComponent&>& onClick = {},
                        Width width = Width::Fixed, int bgColor = DEFAULT_COLOR);

    Ref<vec::Sprite> display() const { return baseDisplay().as<vec::Sprite>(); }
    /// Empty when the content was given; the text is then empty and cannot be set.
    const Ref<MiniLabel>& label() const { return _label; }
    std::string labelText() const { return _label ? _label->text() : std::string(); }
    void setLabelText(const std::string& text);

    /// As asked for: -1 for the style's grey.
    int bgColor() const { return _bgColorProperty; }
    void setBgColor(int color) { change(_bgColorProperty, color); }
    /// Of a selected toggle, as asked for: -1 makes it look pressed.
    int selectedBGColor() const { return _selectedBGColorProperty; }
    void setSelectedBGColor(int color) { change(_selectedBGColorProperty, color); }
    /// A disabled button is drawn at half of it.
    double alpha() const override { return _alpha; }
    void setAlpha(double alpha) override { change(_alpha, alpha); }

    /// Ignored for the button's own label, which has its text's size.
    void setContentAutoWidth(bool on) override;
    void setContentAutoHeight(bool on) override;

protected:
    void initialize() override;
    void rebuild(bool isFirst) override;

private:
    struct Look {
        Color color;
        Rectangle area;

        bool operator==(const Look&) const = default;
    };

    Color colorToDraw() const;

    Ref<MiniLabel> _label;
    const Color _defaultBGColor = MiniStyle::BUTTON_BG_COLOR;
    int _bgColorProperty;
    Color _bgColor = 0;
    Color _downBGColor = 0;
    int _selectedBGColorProperty = DEFAULT_COLOR;
    Color _selectedBGColor = 0;
    Color _selectedDownBGColor = 0;
    const Color _frameColor = MiniStyle::CONTROL_FRAME_COLOR;
    const int _frameSize = MiniStyle::CONTROL_FRAME_SIZE;
    double _alpha = 1;
    /// What the colours were last worked out from, and what was last drawn.
    std::optional<int> _appliedBGColorProperty;
    std::optional<int> _appliedSelectedBGColorProperty;
    std::optional<Look> _drawn;
};

} // namespace mq::display
