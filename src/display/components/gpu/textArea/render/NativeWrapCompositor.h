#pragma once

#include "display/components/gpu/textArea/render/TextAreaDescriptor.h"

namespace mq::vec {
class TextField;
}

namespace mq::display {

class TextureCacheElement;

/// Turns one renderer's system-font text into a textured quad, and holds the texture for as long as it shows.
class NativeWrapCompositor {
public:
    struct RenderedText {
        gpu::BitmapData bitmap;
        /// Pixels per unit. A text too large for a texture is drawn at less than the scale asked for.
        double scale = 1;
    };

    NativeWrapCompositor() = default;
    NativeWrapCompositor(const NativeWrapCompositor&) = delete;
    NativeWrapCompositor& operator=(const NativeWrapCompositor&) = delete;
    ~NativeWrapCompositor() { releaseTexture(); }

    /// Gives up the previous text's texture first. An empty text adds nothing.
    void fillMeshBatch(gpu::MeshBatch& meshBatch, const TextAreaDescriptor& descriptor);
    void releaseTexture();

    static RenderedText renderText(const TextAreaDescriptor& descriptor);

private:
    /// A text ready to be painted into a bitmap of its size.
    struct LaidOutText {
        Ref<vec::TextField> field;
        int width = 0;
        int height = 0;
        double scale = 1;
        /// Leaves room for the filters around the text.
        Matrix offset;

        void drawInto(gpu::BitmapData& bitmap) const;
    };

    static LaidOutText layOut(const TextAreaDescriptor& descriptor);
    Ref<gpu::Texture> acquireTexture(const TextAreaDescriptor& descriptor);

    /// At most one of the two is set.
    Ref<TextureCacheElement> _cacheElement;
    Ref<gpu::Texture> _uncachedTexture;
};

} // namespace mq::display
