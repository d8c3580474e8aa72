/*
 * Keeps the colour, font, size and alignment of a label whose text the base holds. The setters
 * hand new values to the base's change(), and rebuild() is where they reach the text field,
 * together as one format.
 */
#pragma once

#include "display/components/BaseLabel.h"
#include "display/components/mini/MiniStyle.h"
#include "platform/vector/TextField.h"

namespace mq::display {

/// A developer tool's label on the vector list. It is as large as its text and does not wrap.
class MiniLabel : public BaseLabel {
public:
    // All arguments have defaults, so explicit is what keeps a plain string from turning into a
    // label unasked.
    explicit MiniLabel(std::string text = {}, std::uint32_t color = MiniStyle::TEXT_COLOR,
                       std::string fontName = MiniStyle::FONT_NAME, int fontSize = MiniStyle::FONT_SIZE,
                       mq::text::Align textAlign = mq::text::Align::Left);

    // The cast holds because the constructor gives the base a vec::TextField.
    Ref<vec::TextField> display() const { return baseDisplay().as<vec::TextField>(); }

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { change(_color, color); }
    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& name) { change(_fontName, name); }
    int fontSize() const { return _fontSize; }
    void setFontSize(int size) { change(_fontSize, size); }
    mq::text::Align textAlign() const { return _textAlign; }
    void setTextAlign(mq::text::Align align) { change(_textAlign, align); }

protected:
    // Makes the field passive once the base is set up.
    void initialize() override;
    void rebuild(bool isFirst) override;

private:
    std::uint32_t _color;
    std::string _fontName;
    int _fontSize;
    mq::text::Align _textAlign;
};

} // namespace mq::display
