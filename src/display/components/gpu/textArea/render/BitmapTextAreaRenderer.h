#pragma once

#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"

namespace mq::display {

/// Sets a text from the glyphs of the bitmap font registered under its font name. Without such a font it shows
/// nothing and logs a warning.
class BitmapTextAreaRenderer : public BaseTextAreaRenderer {
public:
    const Ref<gpu::MeshStyle>& style() const { return _style; }
    void setStyle(Ref<gpu::MeshStyle> style);

protected:
    gpu::TextOptions& options() override { return _options; }
    void updateText() override;

private:
    gpu::TextOptions _options;
    Ref<gpu::MeshStyle> _style;
};

} // namespace mq::display
