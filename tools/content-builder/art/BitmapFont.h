#pragma once

#include "art/Picture.h"

namespace mq::builder {

struct BitmapFont {
    /// White glyphs with a dark outline, so that a text's colour tints only their faces.
    Picture glyphs;
    /// The XML that says where each glyph lies in the picture and how it is set.
    std::string description;
};

/// Draws an expanded `<font>` element from an installed font.
BitmapFont drawBitmapFont(pugi::xml_node element);

} // namespace mq::builder
