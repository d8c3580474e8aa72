/*
 * Wraps a Cairo image surface for drawing, measuring, cropping, pasting and reading or writing
 * PNG. The context is the only thing a canvas owns, and it keeps the surface alive. Pixels are
 * premultiplied 32-bit words inside; toPng converts them to straight colour row by row, while
 * fromPng leaves decoding to Cairo. Cairo's failures while a canvas is created and libpng's while
 * encoding both surface as exceptions.
 */
#include "art/Canvas.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mq::builder {

namespace {

constexpr int STRONGEST_COMPRESSION = 9;

void check(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

/// One premultiplied pixel as straight red, green, blue and alpha, rounded as Cairo's own PNG writer does, so that a
/// picture reads back the same whichever of the two wrote it.
void unpremultiply(std::uint32_t pixel, unsigned char* rgba)
{
    const unsigned alpha = pixel >> 24;
    // A clear pixel has no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
        std::fill_n(rgba, 4, 0);
        return;
    }
    // Adding half of alpha before dividing rounds to the nearest value: channel 64 at alpha 128
    // gives (16320 + 64) / 128 = 128.
    const auto straight = [alpha](unsigned channel) {
        return static_cast<unsigned char>((channel * 255 + alpha / 2) / alpha);
    };
    rgba[0] = straight((pixel >> 16) & 0xFF);
    rgba[1] = straight((pixel >> 8) & 0xFF);
    rgba[2] = straight(pixel & 0xFF);
    rgba[3] = static_cast<unsigned char>(alpha);
}

} // namespace

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// The context takes its own reference to the surface, so the caller's is dropped here and the
// context becomes the sole owner. A surface that failed passes its error on to the context, so one
// check covers both.
Canvas::Canvas(cairo_surface_t* adopted) : _context(cairo_create(adopted), cairo_destroy)
{
    cairo_surface_destroy(adopted);
    check(cairo_status(context()));
}

Canvas Canvas::fromPng(std::string_view png)
{
    // Each call takes the next bytes off the front of the view. Input that ends too early gives a
    // read error, which comes back as a failed surface and makes the constructor throw.
    const auto read = [](void* closure, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (length > rest.size())
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    };
    return Canvas(cairo_image_surface_create_from_png_stream(read, &png));
}

std::string_view Canvas::bytes() const
{
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly. The
    // view points into the surface and lasts no longer than the canvas.
    cairo_surface_flush(surface());
    return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface())),
            sizeof(std::uint32_t) * static_cast<std::size_t>(width() * height())};
}

Box Canvas::visibleBox() const
{
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(bytes().data());
    const int columns = width();
    const int rows = height();
    // Right and bottom are exclusive: a single visible pixel at (5, 3) gives right 6 and bottom 4,
    // a box of 1 by 1. If right stays 0, nothing was visible.
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (*pixel++ == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left, bottom - top};
}

Canvas Canvas::cropped(Box box) const
{
    Canvas part(box.width, box.height);
    // The whole picture is pasted shifted, and the smaller canvas cuts off the rest: for a box at
    // x 10, column 10 lands in column 0.
    part.paste(*this, -box.x, -box.y);
    return part;
}

// Unfiltered rows at the strongest compression: the game decodes such a picture in about half the time of one with
// adaptive filters, and the art, mostly flat colour and clear pixels, comes out no larger.
std::string Canvas::toPng() const
{
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    if (!info) {
        png_destroy_write_struct(&writer, nullptr);
        throw std::runtime_error("out of memory for a PNG writer");
    }
    std::string png;
    std::vector<unsigned char> row(4 * static_cast<std::size_t>(width()));
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(bytes().data());
    // libpng reports its errors by a long jump; nothing here owns anything that the jump would leak but the writer.
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        throw std::runtime_error("cannot encode a PNG picture");
    }
    const auto append = [](png_structp to, png_bytep data, png_size_t length) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), length);
    };
    png_set_write_fn(writer, &png, append, nullptr);
    png_set_IHDR(writer, info, width(), height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, STRONGEST_COMPRESSION);
    png_write_info(writer, info);
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x)
            unpremultiply(*pixel++, row.data() + 4 * static_cast<std::size_t>(x));
        png_write_row(writer, row.data());
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return png;
}

void Canvas::paste(const Canvas& picture, int x, int y, int bleed)
{
    cairo_save(context());
    cairo_set_source_surface(context(), picture.surface(), x, y);
    // Padding makes every point outside the picture take the nearest edge pixel, so the larger
    // rectangle below fills the bleed too. A picture 10 wide at x 2 with a bleed of 2 covers
    // columns 0 to 13.
    cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context(), x - bleed, y - bleed, picture.width() + 2 * bleed, picture.height() + 2 * bleed);
    cairo_fill(context());
    cairo_restore(context());
}

} // namespace mq::builder
