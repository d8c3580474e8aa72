#pragma once

#include "platform/text/TextLayout.h"
#include "platform/vector/InteractiveObject.h"

namespace mq::vec {

using text::TextFormat;

/// Which edge stays in place while a field sizes itself to its text. A wrapping field keeps its width.
enum class AutoSize { None, Left, Center, Right };

enum class TextFieldType { Dynamic, Input };

struct LineMetrics {
    double x = 0;
    double width = 0;
    /// With the leading.
    double height = 0;
};

/// A box of styled text, 100 by 100 at first, that can be selectable or editable. The text keeps a gutter to every
/// edge. Positions count characters; lines are counted from 0, except by the scroll position.
class TextField : public InteractiveObject {
public:
    static constexpr double GUTTER = 2;

    /// The user changed the text.
    Signal onChange;
    /// The user typed or pasted something; it has not been checked or inserted yet.
    Signal1<TextEvent&> onTextInput;

    /// Every line break reads back as a line feed.
    std::string text() const;
    int length() const { return static_cast<int>(_text.length()); }
    /// The new text takes the default format.
    void setText(std::string_view text);
    /// See text::parseMarkup.
    void setHtmlText(std::string_view markup);
    void appendText(std::string_view text);
    /// The new characters take the style of those they replace or follow.
    void replaceText(int begin, int end, std::string_view text);

    TextFormat defaultTextFormat() const { return _defaultStyle.toFormat(); }
    /// For text that is set later.
    void setDefaultTextFormat(const TextFormat& format);
    /// Of the first character; the default format while there is none.
    TextFormat getTextFormat() const { return _text.styleAt(0).toFormat(); }
    /// For the text that is there: all of it, or the characters from `begin` up to `end`.
    void setTextFormat(const TextFormat& format);
    void setTextFormat(const TextFormat& format, int begin, int end);
    std::uint32_t textColor() const { return _defaultStyle.color; }
    /// For the text that is there and for later text.
    void setTextColor(std::uint32_t color);

    /// -200 to 200: lighter or heavier strokes.
    double thickness() const { return _thickness; }
    void setThickness(double thickness) { change(_thickness, thickness); }
    /// Up to 400: harder edges.
    double sharpness() const { return _sharpness; }
    void setSharpness(double sharpness) { change(_sharpness, sharpness); }

    /// Setting the width or the height changes the box, not the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);
    /// Whether the user can enter line breaks. Those in assigned text always count.
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    /// A field that takes no line breaks draws its line in the middle of its height rather than at its top.
    void setCentresOneLine(bool centres) { change(_centresOneLine, centres); }

    void setBorder(bool border) { change(_border, border); }
    void setBorderColor(std::uint32_t color) { change(_borderColor, color); }
    void setBackground(bool background) { change(_background, background); }
    void setBackgroundColor(std::uint32_t color) { change(_backgroundColor, color); }
    bool border() const { return _border; }
    bool background() const { return _background; }
    std::uint32_t backgroundColor() const { return _backgroundColor; }

    /// Without the gutter; 0 for an empty text.
    double textWidth() const { return layout().width(); }
    double textHeight() const { return length() > 0 ? layout().height() : 0; }
    int numLines() const { return static_cast<int>(layout().lines().size()); }
    LineMetrics getLineMetrics(int line) const;
    /// -1 where there is no character.
    int getCharIndexAtPoint(Point point) const;
    /// Nothing for a position outside the text.
    std::optional<Rectangle> getCharBoundaries(int position) const;

    /// The top line shown, counted from 1.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line);
    bool mouseWheelEnabled() const { return _mouseWheelEnabled; }
    void setMouseWheelEnabled(bool enabled) { _mouseWheelEnabled = enabled; }

    TextFieldType type() const { return _type; }
    void setType(TextFieldType type) { change(_type, type); }
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable) { _selectable = selectable; }
    /// Limits what the user enters, in UTF-16 units as peers count them; 0 is no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int maxChars) { _maxChars = maxChars; }
    /// The characters that the user can enter; see text::patternAllows.
    const std::optional<std::string>& restrict() const { return _restrict; }
    void setRestrict(std::optional<std::string> pattern) { _restrict = std::move(pattern); }

    int caretIndex() const { return _caret; }
    int selectionBeginIndex() const { return std::min(_anchor, _caret); }
    int selectionEndIndex() const { return std::max(_anchor, _caret); }
    /// The selection shows while the field has the focus. An input field scrolls to its caret.
    void setSelection(int anchor, int caret);

protected:
    Rectangle ownBounds() const override { return {0, 0, _width, _height}; }
    void paintOwnContent(Canvas& canvas) const override;

private:
    friend class TextEditor;

    const text::TextLayout& layout() const;
    /// Where the layout's top left corner lies in the field.
    Point textOrigin() const;
    void textChanged();
    void layoutChanged();
    void fitBoxToText();
    void scrollToCaret();

    void paintBox(Canvas& canvas) const;
    void paintSelection(Canvas& canvas) const;
    void paintGlyphs(Canvas& canvas) const;

    text::StyledText _text;
    text::TextStyle _defaultStyle;
    mutable std::optional<text::TextLayout> _layout;
    double _thickness = 0;
    double _sharpness = 0;

    double _width = 100;
    double _height = 100;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    bool _multiline = false;
    bool _centresOneLine = false;
    bool _border = false;
    bool _background = false;
    std::uint32_t _borderColor = 0x000000;
    std::uint32_t _backgroundColor = 0xFFFFFF;

    int _scrollV = 1;
    double _scrollH = 0;
    bool _mouseWheelEnabled = true;

    TextFieldType _type = TextFieldType::Dynamic;
    bool _selectable = true;
    int _maxChars = 0;
    std::optional<std::string> _restrict;
    int _anchor = 0;
    int _caret = 0;
    bool _hasFocus = false;
    bool _isCaretLit = false;
};

} // namespace mq::vec
