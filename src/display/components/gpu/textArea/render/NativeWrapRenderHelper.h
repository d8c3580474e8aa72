#pragma once

#include "platform/gpu/TextCompositor.h"
#include "platform/vector/Filters.h"

namespace mq::display {

class TextureCache;

/// How a system-font text is drawn, beyond its format. Part of the key that it is cached under.
struct NativeWrapRenderHelper : gpu::TextOptions {
    /// Empty gives the text a texture of its own.
    Ref<TextureCache> cache;
    vec::Filters filters;
    /// Transparent pixels on each side of the text, for the filters to paint on.
    int filterPaddingX = 8;
    int filterPaddingY = 8;
    double sharpness = 0;
    double thickness = 0;

    bool isEquals(const NativeWrapRenderHelper& other) const
    {
        return wordWrap == other.wordWrap && autoScale == other.autoScale && isHtmlText == other.isHtmlText &&
               textureScale == other.textureScale && filterPaddingX == other.filterPaddingX &&
               filterPaddingY == other.filterPaddingY && sharpness == other.sharpness && thickness == other.thickness &&
               cache == other.cache && filters == other.filters;
    }
};

} // namespace mq::display
