#pragma once

#include "art/Canvas.h"

#include <pugixml.hpp>

namespace mq::builder {

/// A rasterised picture of a library.
struct Picture {
    std::string name;
    /// The stored pixels; of a trimmed picture, only the visible part.
    Canvas canvas;
    /// Where the stored pixels begin within the whole picture, and the size of the whole, in pixels.
    Box frame;
    /// The point of the whole picture that its drawing calls (0, 0), and that a bone holds it by, in units.
    double originX = 0;
    double originY = 0;
};

/// Draws an expanded `<picture>` or `<png>` element at `scale` pixels a unit.
Picture drawPicture(pugi::xml_node element, double scale = 1);

} // namespace mq::builder
