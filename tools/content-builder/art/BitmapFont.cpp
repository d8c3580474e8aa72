/*
 * Draws the characters of an installed font onto one packed sheet and describes it in XML. Each
 * character is painted alone on a roomy canvas, cropped to its visible pixels and measured from
 * the pen. The crops are then packed, pasted and listed in the same order, so glyphs[i] and
 * boxes[i] belong together throughout. A single Pango layout serves every character and the line
 * metrics.
 */
#include "art/BitmapFont.h"

#include "art/GObjectPtr.h"
#include "art/Packing.h"
#include "language/Attributes.h"

#include <cmath>
#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace mq::builder {

namespace {

/// Shares of the font size.
constexpr double OUTLINE = 0.07;
constexpr double SHADOW_DROP = 0.055;
constexpr double TRACKING = 0.02;

// Clear pixels on each side of a glyph, so two neighbours on the sheet lie at least four apart.
constexpr int GLYPH_GAP = 2;

struct Glyph {
    gunichar code;
    Canvas canvas;
    /// From the pen, at the top of the line, to the corner of the glyph's pixels.
    int offsetX;
    int offsetY;
    long advance;
};

// A stroke is centred on the glyph's edge, so it is drawn twice as wide as the outline should be
// and the white fill then covers its inner half. At size 100 the stroke is 14 wide, 7 of it
// outside the letter, and the shadow lies 5.5 lower.
void paintOutlined(cairo_t* context, PangoLayout* layout, double x, double y, double size)
{
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(context, 2 * OUTLINE * size);
    cairo_set_source_rgb(context, 0.07, 0.05, 0.16);
    // The shadow goes first and the undropped outline last, since the path that the last stroke
    // preserves is the one the fill uses.
    for (const double drop : {SHADOW_DROP * size, 0.0}) {
        cairo_new_path(context);
        cairo_move_to(context, x, y + drop);
        pango_cairo_layout_path(context, layout);
        cairo_stroke_preserve(context);
    }
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill(context);
}

Glyph drawGlyph(PangoLayout* layout, const char* character, int size)
{
    pango_layout_set_text(layout, character, static_cast<int>(g_utf8_next_char(character) - character));
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);

    // The pen starts one font size in from the left and top, which leaves room for outlines and
    // for strokes that reach back past the pen.
    const Canvas canvas(3 * size, 3 * size);
    paintOutlined(canvas.context(), layout, size, size, size);
    const Box box = canvas.visibleBox();
    // For a space, visibleBox gives one pixel at (0, 0), which would turn into an offset of minus
    // the font size; a blank glyph gets 0 instead.
    const bool blank = box.width == 1;
    return {g_utf8_get_char(character), canvas.cropped(box), blank ? 0 : box.x - size, blank ? 0 : box.y - size,
            std::lround(pango_units_to_double(width) + TRACKING * size)};
}

GObjectPtr<PangoLayout> createLayout(const std::string& face, int size)
{
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    const GObjectPtr<PangoContext> context(pango_font_map_create_context(fonts));
    g_autoptr(PangoFontDescription) wanted = pango_font_description_from_string(face.c_str());
    // Pango would otherwise quietly substitute another font.
    if (!pango_font_map_get_family(fonts, pango_font_description_get_family(wanted)))
        throw std::runtime_error(fmt::format("the font '{}' is not installed", face));
    // An absolute size counts in pixels, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(wanted, size * PANGO_SCALE);

    // The machine's own hinting settings must not reach the built files.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), wanted);
    return layout;
}

} // namespace

BitmapFont drawBitmapFont(pugi::xml_node element)
{
    const int size = static_cast<int>(numberOf(element, "size"));
    const auto layout = createLayout(textOf(element, "face"), size);

    std::vector<Glyph> glyphs;
    std::vector<Box> boxes;
    const std::string characters = textOf(element, "characters");
    for (const char* character = characters.c_str(); *character; character = g_utf8_next_char(character)) {
        const Glyph& glyph = glyphs.emplace_back(drawGlyph(layout.get(), character, size));
        boxes.push_back({0, 0, glyph.canvas.width() + 2 * GLYPH_GAP, glyph.canvas.height() + 2 * GLYPH_GAP});
    }
    const Box sheet = packBoxes(boxes);

    int lineHeight = 0;
    // The layout still holds the last character drawn, and the line height and baseline are
    // measured on that.
    pango_layout_get_pixel_size(layout.get(), nullptr, &lineHeight);
    const std::string pictureName = textOf(element, "picture");
    std::string xml =
        fmt::format("<font>\n<info face=\"{}\" size=\"{}\"/>\n<common lineHeight=\"{}\" base=\"{}\"/>\n<chars>\n",
                    textOf(element, "name"), size, lineHeight, PANGO_PIXELS(pango_layout_get_baseline(layout.get())));
    Canvas canvas(sheet.width, sheet.height);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const int x = boxes[i].x + GLYPH_GAP;
        const int y = boxes[i].y + GLYPH_GAP;
        canvas.paste(glyph.canvas, x, y);
        xml += fmt::format(
            R"(<char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}"/>)"
            "\n",
            glyph.code, x, y, glyph.canvas.width(), glyph.canvas.height(), glyph.offsetX, glyph.offsetY, glyph.advance);
    }
    // The frame equals the canvas, so the atlas treats the sheet as untrimmed and the coordinates
    // in the XML count from its region's corner.
    return {{pictureName, std::move(canvas), sheet}, xml + "</chars>\n</font>\n"};
}

} // namespace mq::builder
