/*
 * Describes a text box made of a sprite with a text field in it. The box takes its size limits and
 * alignment from the base and its colour and font from here; rebuild() brings them together in the
 * field.
 */
#pragma once

#include "display/components/BaseTextArea.h"
#include "display/components/mini/MiniStyle.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"

namespace mq::display {

/// A developer tool's box of wrapping text on the vector list; 100 by 100 at first.
class MiniTextArea : public BaseTextArea {
public:
    explicit MiniTextArea(std::string text = {}, std::uint32_t color = MiniStyle::TEXT_COLOR,
                          std::string fontName = MiniStyle::FONT_NAME, int fontSize = MiniStyle::FONT_SIZE,
                          Align hAlign = Align::NONE, Align vAlign = Align::NONE);

    // The sprite that the constructor gives to the base; the text is its child.
    Ref<vec::Sprite> display() const { return baseDisplay().as<vec::Sprite>(); }

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { change(_color, color); }
    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& name) { change(_fontName, name); }
    int fontSize() const { return _fontSize; }
    void setFontSize(int size) { change(_fontSize, size); }

protected:
    void initialize() override;
    void rebuild(bool isFirst) override;

private:
    // Made with the object, so it is there when initialize() adds it to the sprite. It moves
    // within the sprite for the vertical alignment.
    Ref<vec::TextField> _field = create<vec::TextField>();
    std::uint32_t _color;
    std::string _fontName;
    int _fontSize;
};

} // namespace mq::display
