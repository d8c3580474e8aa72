#pragma once

#include "figure/Shape.h"

#include <pugixml.hpp>

namespace mq::builder {

/// Red, green and blue, from 0 to 1.
using Color = Vector;

struct Solid {
    Shape shape;
    /// From the shape's cube to the picture's units: x to the right, y down, z towards the viewer.
    Placement placement;
    Color color;
    /// Gives light, and so takes no shade.
    bool glows = false;
};

/// A model of simple solids, as one picture sees it.
struct Figure {
    std::vector<Solid> solids;
    /// The colour of outlines, towards which shade also tends.
    Color ink;
    double outline = 0;
    /// Painted only where the picture already shows something.
    bool inside = false;
};

/// Reads an expanded `<figure>` element, as content/README.md describes it.
Figure readFigure(pugi::xml_node element);

} // namespace mq::builder
