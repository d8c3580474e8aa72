#pragma once

#include "display/fonts/Font.h"
#include "game/utils/Colors.h"
#include "platform/vector/TextField.h"

namespace mq::game {

/// Builds a text field of the vector list in one expression:
///
///     auto title = TFGenerator().label().fontDefault().autoSizeLeft().white().setSize(52).vivarFilters().tf();
///
/// Formats apply to text that is set afterwards; only colours also reach the text that is there.
class TFGenerator {
public:
    using Font = display::Font;

    /// Works on that field, or on a new one. It starts with the developer font.
    explicit TFGenerator(Ref<vec::TextField> field = nullptr);

    /// `style` lists operations that need no argument, separated by single spaces. Throws for any other word.
    static Ref<vec::TextField> getTFGenByStyle(std::string_view style, std::string_view text = {});

    /// The field, holding the text that it came with or was given by text().
    Ref<vec::TextField> tf() const;
    void setTf(Ref<vec::TextField> field);
    /// The standard outline, whatever the field carries.
    static vec::Filters filters();

    TFGenerator& basic() { return multiline().center().autoSize().medium(); }
    TFGenerator& label() { return center().singleline().medium(); }
    TFGenerator& multiline() { return setLines(true); }
    TFGenerator& singleline() { return setLines(false); }

    TFGenerator& font(const Font& font);
    TFGenerator& fontDefault() { return font(Font::DEFAULT); }
    TFGenerator& fontExtra() { return font(Font::DEV); }
    TFGenerator& fontDev() { return font(Font::DEV); }
    TFGenerator& bold(bool on = true) { return format({.bold = on}); }
    TFGenerator& italic(bool on = true) { return format({.italic = on}); }
    TFGenerator& kerning(bool on = true) { return format({.kerning = on}); }
    TFGenerator& leading(double leading = 5) { return format({.leading = leading}); }

    TFGenerator& setSize(double size) { return format({.size = size}); }
    TFGenerator& extraSmall() { return setSize(Font::EXTRA_SMALL); }
    TFGenerator& tiny() { return setSize(Font::TINY); }
    TFGenerator& small() { return setSize(Font::SMALL); }
    TFGenerator& medium() { return setSize(Font::MEDIUM); }
    TFGenerator& large() { return setSize(Font::BIG); }
    TFGenerator& huge() { return setSize(Font::HUGE); }

    TFGenerator& left() { return format({.align = mq::text::Align::Left}); }
    TFGenerator& center() { return format({.align = mq::text::Align::Center}); }
    TFGenerator& right() { return format({.align = mq::text::Align::Right}); }
    TFGenerator& setPadding(double margin) { return format({.leftMargin = margin, .rightMargin = margin}); }

    TFGenerator& setColor(std::uint32_t color);
    TFGenerator& white() { return setColor(Colors::WHITE); }
    TFGenerator& green() { return setColor(Colors::SWAMP); }
    TFGenerator& black() { return setColor(Colors::BLACK); }
    TFGenerator& red() { return setColor(Colors::RED); }
    TFGenerator& gray() { return setColor(Colors::GRAY); }

    TFGenerator& autoSize() { return setAutoSize(vec::AutoSize::Center); }
    TFGenerator& autoSizeLeft() { return setAutoSize(vec::AutoSize::Left); }
    TFGenerator& autoSizeRight() { return setAutoSize(vec::AutoSize::Right); }
    TFGenerator& border();
    TFGenerator& background(std::uint32_t color = 0xFF0000);

    /// These three add to the field's filters.
    TFGenerator& blackGlow() { return addFilter(vec::GlowFilter{0x000000, 1, 3, 3, 2}); }
    TFGenerator& redGlow() { return addFilter(vec::GlowFilter{0xFF0000, 1, 5, 5, 2}); }
    TFGenerator& dropShadow() { return addFilter(vec::DropShadowFilter{1, 90, 0x000000, 1, 1, 1, 1}); }
    /// These two replace them, by the game's outline and by a heavier one.
    TFGenerator& vivarFilters();
    TFGenerator& darkVivarFilters();

    /// Makes the field one line high, and empties it.
    TFGenerator& updateHeight();
    TFGenerator& text(std::string_view value);

private:
    TFGenerator& format(const vec::TextFormat& change);
    TFGenerator& setLines(bool several);
    TFGenerator& setAutoSize(vec::AutoSize autoSize);
    TFGenerator& addFilter(const vec::Filter& filter);

    Ref<vec::TextField> _field;
    std::string _text;
};

} // namespace mq::game
