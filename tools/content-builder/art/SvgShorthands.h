#pragma once

#include <pugixml.hpp>

namespace mq::builder {

/// Rewrites the drawing shorthands of content/README.md below an `<svg>` element into standard SVG, in place.
void lowerShorthands(pugi::xml_node svg);

} // namespace mq::builder
