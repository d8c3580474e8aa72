#pragma once

#include "display/components/BaseButton.h"
#include "display/components/mini/nat/MiniLabel.h"
#include "platform/vector/Sprite.h"

namespace mq::display {

/// A developer tool's button on the vector list: a flat, framed rectangle of 100 by 20 that darkens when pressed.
class MiniButton : public BaseButton {
public:
    using Color = std::uint32_t;

    /// With a label of its own.
    explicit MiniButton(const std::string& text = {}, const Handler<BaseComponent&>& onClick = {},
                        bool autoWidth = false, Color bgColor = MiniStyle::BUTTON_BG_COLOR);
    explicit MiniButton(Ref<BaseComponent> content, const Handler<BaseComponent&>& onClick = {}, bool autoWidth = false,
                        Color bgColor = MiniStyle::BUTTON_BG_COLOR);

    Ref<vec::Sprite> display() const { return baseDisplay().as<vec::Sprite>(); }
    /// Empty when the content was given; the text is then empty and cannot be set.
    const Ref<MiniLabel>& label() const { return _label; }
    std::string labelText() const { return _label ? _label->text() : std::string(); }
    void setLabelText(const std::string& text);

    Color bgColor() const { return _bgColor; }
    void setBgColor(Color color) { change(_bgColor, color); }
    /// Of a selected toggle; without one it looks pressed.
    std::optional<Color> selectedBGColor() const { return _selectedBGColor; }
    void setSelectedBGColor(std::optional<Color> color) { change(_selectedBGColor, color); }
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
    Color _bgColor;
    std::optional<Color> _selectedBGColor;
    double _alpha = 1;
    std::optional<Look> _drawn;
};

} // namespace mq::display
