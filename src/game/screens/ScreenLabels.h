#pragma once

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "display/textureCache/TextureCache.h"
#include "platform/gpu/RenderLayer.h"

namespace mq::game {

/// Makes the standard labels of one screen, which share its render layer and its text atlas. Both may be empty.
struct ScreenLabels {
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    /// Adds a label to `parent`, for the caller to place.
    Ref<display::NativeTextArea> add(gpu::DisplayObjectContainer& parent, const std::string& text, int size,
                                     std::uint32_t color = WHITE) const;
    /// The same with the catalogue's text for a key.
    Ref<display::NativeTextArea> addText(gpu::DisplayObjectContainer& parent, std::string_view key, int size,
                                         std::uint32_t color = WHITE) const;
    /// For texts that change all the time, which would only churn the atlas.
    ScreenLabels uncached() const { return {layer, nullptr}; }

    Ref<gpu::RenderLayer> layer;
    Ref<display::TextureCache> cache;
};

} // namespace mq::game
