#include "art/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace mq::builder {

namespace {

void check(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

} // namespace

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::Canvas(cairo_surface_t* adopted) : _context(cairo_create(adopted), cairo_destroy)
{
    cairo_surface_destroy(adopted);
    check(cairo_status(context()));
}

Canvas Canvas::fromPng(std::string_view png)
{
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
    cairo_surface_flush(surface());
    return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface())),
            sizeof(std::uint32_t) * static_cast<std::size_t>(width() * height())};
}

Box Canvas::visibleBox() const
{
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(bytes().data());
    const int columns = width();
    const int rows = height();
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
    part.paste(*this, -box.x, -box.y);
    return part;
}

std::string Canvas::toPng() const
{
    std::string png;
    const auto write = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    check(cairo_surface_write_to_png_stream(surface(), write, &png));
    return png;
}

void Canvas::paste(const Canvas& picture, int x, int y, int bleed)
{
    cairo_save(context());
    cairo_set_source_surface(context(), picture.surface(), x, y);
    cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context(), x - bleed, y - bleed, picture.width() + 2 * bleed, picture.height() + 2 * bleed);
    cairo_fill(context());
    cairo_restore(context());
}

} // namespace mq::builder
