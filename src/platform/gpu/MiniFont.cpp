/*
 * Draws printable ASCII with Cairo into one row of equal cells, and makes a bitmap font of that
 * sheet. cellLeft() gives a character's place both when the sheet is drawn and when the glyphs are
 * cut from it, so the two agree.
 */
#include "platform/gpu/MiniFont.h"

#include <cairo.h>

namespace mq::gpu {

namespace {

constexpr char FIRST_CHARACTER = ' ';
constexpr char LAST_CHARACTER = '~';
constexpr int MINI_SIZE = 16;
constexpr int CELL_WIDTH = 10;
constexpr int CELL_HEIGHT = 19;
constexpr int CELL_PITCH = CELL_WIDTH + 4;
constexpr int BASELINE = 15;

int cellLeft(char character)
{
    // 'A' is 33 after the space, so its cell starts at 33 * 14 = 462.
    return (character - FIRST_CHARACTER) * CELL_PITCH;
}

BitmapData drawCells()
{
    BitmapData sheet(cellLeft(LAST_CHARACTER) + CELL_PITCH, CELL_HEIGHT);
    // Cairo draws straight into the sheet's memory, so the surface has to go before the sheet is
    // returned.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(sheet.pixels()), CAIRO_FORMAT_ARGB32,
                                            sheet.width(), sheet.height(), sheet.stride());
    cairo_t* canvas = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(canvas, options);
    cairo_select_font_face(canvas, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas, MINI_SIZE);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    // Ends because '~' is 126: a signed char can still step to 127.
    for (char character = FIRST_CHARACTER; character <= LAST_CHARACTER; ++character) {
        cairo_move_to(canvas, cellLeft(character), BASELINE);
        cairo_show_text(canvas, std::string(1, character).c_str());
    }
    cairo_font_options_destroy(options);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    return sheet;
}

} // namespace

Ref<BitmapFont> createMiniFont()
{
    const auto font =
        create<BitmapFont>(Texture::fromBitmapData(drawCells()), BitmapFont::MINI, MINI_SIZE, CELL_HEIGHT);
    for (char character = FIRST_CHARACTER; character <= LAST_CHARACTER; ++character) {
        const Rectangle cell{static_cast<double>(cellLeft(character)), 0, CELL_WIDTH, CELL_HEIGHT};
        // The space has no picture, but keeps the width of a cell.
        font->addGlyph(static_cast<char32_t>(character), {character == ' ' ? Rectangle() : cell, {}, CELL_WIDTH});
    }
    return font;
}

} // namespace mq::gpu
