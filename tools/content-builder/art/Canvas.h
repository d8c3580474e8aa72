#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mq::builder {

/// A rectangle of whole pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied pixels, transparent at first, with a Cairo context that draws on them.
class Canvas {
public:
    Canvas(int width = 1, int height = 1);
    static Canvas fromPng(std::string_view png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* context() const { return _context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    /// The rows from top to bottom, without gaps.
    std::string_view bytes() const;
    /// The smallest box around all that is visible; one pixel when nothing is.
    Box visibleBox() const;
    Canvas cropped(Box box) const;
    std::string toPng() const;

    /// Copies a picture to (x, y) and repeats its outermost pixels `bleed` times around it.
    void paste(const Canvas& picture, int x, int y, int bleed = 0);

private:
    explicit Canvas(cairo_surface_t* adopted);

    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
};

} // namespace mq::builder
