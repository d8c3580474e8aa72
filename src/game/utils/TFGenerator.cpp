/*
 * Configures a text field through chained calls that each return the generator, or through a
 * string of style words that are looked up in a table and turned into the same calls. The wanted
 * text is kept apart in `_text`, because measuring the height overwrites the field's own text.
 * tf() writes it back, so a chain has to end there for the text to show.
 */
#include "game/utils/TFGenerator.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace mq::game {

namespace {

struct StyleWord {
    std::string_view name;
    void (*apply)(TFGenerator&);
};

// Names are matched exactly, including case, and a style word works only once it has an entry
// here. The lambdas capture nothing, so they fit plain function pointers, and they let calls such
// as background() use their default arguments.
constexpr StyleWord STYLE_WORDS[] = {
    {"basic", [](TFGenerator& to) { to.basic(); }},
    {"label", [](TFGenerator& to) { to.label(); }},
    {"multiline", [](TFGenerator& to) { to.multiline(); }},
    {"singleline", [](TFGenerator& to) { to.singleline(); }},
    {"fontDefault", [](TFGenerator& to) { to.fontDefault(); }},
    {"fontExtra", [](TFGenerator& to) { to.fontExtra(); }},
    {"fontDev", [](TFGenerator& to) { to.fontDev(); }},
    {"bold", [](TFGenerator& to) { to.bold(); }},
    {"italic", [](TFGenerator& to) { to.italic(); }},
    {"kerning", [](TFGenerator& to) { to.kerning(); }},
    {"leading", [](TFGenerator& to) { to.leading(); }},
    {"extraSmall", [](TFGenerator& to) { to.extraSmall(); }},
    {"tiny", [](TFGenerator& to) { to.tiny(); }},
    {"small", [](TFGenerator& to) { to.small(); }},
    {"medium", [](TFGenerator& to) { to.medium(); }},
    {"large", [](TFGenerator& to) { to.large(); }},
    {"huge", [](TFGenerator& to) { to.huge(); }},
    {"left", [](TFGenerator& to) { to.left(); }},
    {"center", [](TFGenerator& to) { to.center(); }},
    {"right", [](TFGenerator& to) { to.right(); }},
    {"white", [](TFGenerator& to) { to.white(); }},
    {"green", [](TFGenerator& to) { to.green(); }},
    {"black", [](TFGenerator& to) { to.black(); }},
    {"red", [](TFGenerator& to) { to.red(); }},
    {"gray", [](TFGenerator& to) { to.gray(); }},
    {"autoSize", [](TFGenerator& to) { to.autoSize(); }},
    {"autoSizeLeft", [](TFGenerator& to) { to.autoSizeLeft(); }},
    {"autoSizeRight", [](TFGenerator& to) { to.autoSizeRight(); }},
    {"border", [](TFGenerator& to) { to.border(); }},
    {"background", [](TFGenerator& to) { to.background(); }},
    {"blackGlow", [](TFGenerator& to) { to.blackGlow(); }},
    {"redGlow", [](TFGenerator& to) { to.redGlow(); }},
    {"dropShadow", [](TFGenerator& to) { to.dropShadow(); }},
    {"vivarFilters", [](TFGenerator& to) { to.vivarFilters(); }},
    {"darkVivarFilters", [](TFGenerator& to) { to.darkVivarFilters(); }},
    {"updateHeight", [](TFGenerator& to) { to.updateHeight(); }},
};

// The two filter sets differ just in the glow's blur and strength and in the shadow's distance.
vec::Filters outlineWithShadow(double blur, double strength, double shadowDistance)
{
    return {vec::GlowFilter{0x000000, 1, blur, blur, strength},
            vec::DropShadowFilter{shadowDistance, 90, 0x000000, 1, 0, 0, 1}};
}

} // namespace

TFGenerator::TFGenerator(Ref<vec::TextField> field)
{
    // Must come first, since fontExtra() writes to `_field`. A field that is passed in keeps its
    // text but has its font replaced.
    setTf(field ? field : create<vec::TextField>());
    fontExtra();
    _field->setSelectable(false);
    _field->setMouseWheelEnabled(false);
}

Ref<vec::TextField> TFGenerator::getTFGenByStyle(std::string_view style, std::string_view text)
{
    TFGenerator generator;
    // Words apply from left to right, so where two set the same property, the later one wins. An
    // unknown word throws, and the field prepared so far is dropped.
    for (const std::string& word : split(style, " ")) {
        const auto* known = std::ranges::find(STYLE_WORDS, word, &StyleWord::name);
        if (known == std::end(STYLE_WORDS))
            throw Error("TFGenerator.getTFGenByStyle style not found: " + word);
        known->apply(generator);
    }
    // The text comes last, so that the height is measured with the final font.
    return generator.text(text).tf();
}

Ref<vec::TextField> TFGenerator::tf() const
{
    // Each call writes `_text` again, replacing a text that was set directly on the field in the
    // meantime. The result is the generator's own field and not a copy, so later calls on the
    // generator still change it.
    _field->setText(_text);
    return _field;
}

void TFGenerator::setTf(Ref<vec::TextField> field)
{
    _field = std::move(field);
    // Taken over so that tf() does not blank a field that already had a text.
    _text = _field->text();
}

vec::Filters TFGenerator::filters()
{
    return outlineWithShadow(4, 30, 2);
}

TFGenerator& TFGenerator::font(const Font& font)
{
    _field->setThickness(font.thickness);
    _field->setSharpness(font.sharpness);
    return format({.font = font.name});
}

TFGenerator& TFGenerator::setColor(std::uint32_t color)
{
    _field->setTextColor(color);
    return *this;
}

TFGenerator& TFGenerator::border()
{
    _field->setBorder(true);
    return *this;
}

TFGenerator& TFGenerator::background(std::uint32_t color)
{
    _field->setBackground(true);
    _field->setBackgroundColor(color);
    return *this;
}

TFGenerator& TFGenerator::vivarFilters()
{
    // Replaces the whole filter list, including what addFilter() has put there before; calling
    // addFilter() afterwards keeps both.
    _field->setFilters(filters());
    return *this;
}

TFGenerator& TFGenerator::darkVivarFilters()
{
    _field->setFilters(outlineWithShadow(15, 10, 4));
    return *this;
}

TFGenerator& TFGenerator::updateHeight()
{
    // The height comes from this placeholder, not from the wanted text, so an empty text still
    // gets a usable height. It is not updated when the font changes later; call this again after
    // such a change.
    _field->setText("#DUMMY");
    _field->setHeight(_field->textHeight());
    _field->setText("");
    return *this;
}

TFGenerator& TFGenerator::text(std::string_view value)
{
    _text = value;
    return updateHeight();
}

TFGenerator& TFGenerator::format(const vec::TextFormat& change)
{
    _field->setDefaultTextFormat(change);
    return *this;
}

TFGenerator& TFGenerator::setLines(bool several)
{
    _field->setMultiline(several);
    // Wrapping goes together with multiline, so a single-line field does not wrap either.
    _field->setWordWrap(several);
    return *this;
}

TFGenerator& TFGenerator::setAutoSize(vec::AutoSize autoSize)
{
    _field->setAutoSize(autoSize);
    return *this;
}

TFGenerator& TFGenerator::addFilter(const vec::Filter& filter)
{
    // The list is changed in a local copy, so it takes effect only when it is set again.
    vec::Filters filters = _field->filters();
    filters.push_back(filter);
    _field->setFilters(filters);
    return *this;
}

} // namespace mq::game
