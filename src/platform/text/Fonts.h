#pragma once

#include "platform/text/TextFormat.h"

using PangoContext = struct _PangoContext;
using PangoFontDescription = struct _PangoFontDescription;

/// Turns the game's font names into installed fonts. "eu" is the game's own face; "_serif" and "_typewriter" are
/// the generic ones; every other name gives the plain sans-serif face.
namespace mq::text {

struct FontMetrics {
    /// In whole pixels, so that baselines fall on the pixel grid.
    double ascent = 0;
    double descent = 0;
};

/// Of the style's own face: a character borrowed from a fall-back font never changes a line's height.
FontMetrics fontMetrics(const TextStyle& style);

/// The one context that all text is shaped in.
PangoContext* shapingContext();
/// Lives as long as the process.
const PangoFontDescription* fontDescription(const TextStyle& style);

} // namespace mq::text
