#pragma once

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/components/gpu/textArea/NativeTextArea.h"

namespace mq::display {

/// The game's standard labels: white, sized by their text, and a new one on every call.
struct VivarLabelFactory {
    /// Bold, size 32, centred, with a black outline and a shadow.
    static Ref<NativeTextArea> getDefaultLabel(const Ref<TextureCache>& cache = nullptr);
    /// Bold, size 32, aligned left and to the bottom, plain.
    static Ref<NativeTextArea> getWithoutFiltersLabel(const Ref<TextureCache>& cache = nullptr);

    /// Centred, in the bitmap font of that size.
    static Ref<BitmapTextArea> default32BitmapLabel();
    static Ref<BitmapTextArea> default42BitmapLabel();
    static Ref<BitmapTextArea> default52BitmapLabel();
};

} // namespace mq::display
