#include "platform/text/Fonts.h"

#include "platform/core/Numbers.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace mq::text {

namespace {

constexpr double MIN_FONT_SIZE = 1;
constexpr double MAX_FONT_SIZE = 1000;

struct Face {
    /// Pango finds the emoji font by itself. Named here, it would come first and take over digits and spaces too.
    const char* families;
    /// Fractions of the em size. Every screen is laid out from them, so they do not follow what is installed.
    double ascent;
    double descent;
};

/// The baseline is set so that capitals and digits stand in the middle of their line.
constexpr Face GAME_FACE{"Play,DejaVu Sans", 0.9, 0.257};
constexpr Face SANS_FACE{"DejaVu Sans", 0.928, 0.236};
constexpr Face SERIF_FACE{"DejaVu Serif,DejaVu Sans", 0.928, 0.236};
constexpr Face MONOSPACED_FACE{"DejaVu Sans Mono,DejaVu Sans", 0.928, 0.236};

const Face& faceOf(std::string_view font)
{
    if (font == "eu")
        return GAME_FACE;
    if (font == "_serif")
        return SERIF_FACE;
    return font == "_typewriter" || font == "Consolas" ? MONOSPACED_FACE : SANS_FACE;
}

double usableSize(const TextStyle& style)
{
    return style.size >= MIN_FONT_SIZE ? std::min(style.size, MAX_FONT_SIZE) : MIN_FONT_SIZE;
}

PangoContext* createShapingContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unrounded advances make a text's width proportional to its size, whatever the desktop's font settings are.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

FontMetrics fontMetrics(const TextStyle& style)
{
    const Face& face = faceOf(style.font);
    return {std::round(face.ascent * usableSize(style)), std::round(face.descent * usableSize(style))};
}

PangoContext* shapingContext()
{
    static PangoContext* const context = createShapingContext();
    return context;
}

const PangoFontDescription* fontDescription(const TextStyle& style)
{
    static std::map<std::tuple<const Face*, int, bool, bool>, PangoFontDescription*> descriptions;

    const Face& face = faceOf(style.font);
    const int size = trunc32(usableSize(style) * PANGO_SCALE);
    PangoFontDescription*& description = descriptions[{&face, size, style.bold, style.italic}];
    if (!description) {
        description = pango_font_description_new();
        pango_font_description_set_family_static(description, face.families);
        pango_font_description_set_absolute_size(description, size);
        pango_font_description_set_weight(description, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(description, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    }
    return description;
}

} // namespace mq::text
