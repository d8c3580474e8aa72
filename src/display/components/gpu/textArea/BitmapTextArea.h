#pragma once

#include "display/components/gpu/textArea/TextArea.h"

namespace mq::gpu {
class DistanceFieldStyle;
}

namespace mq::display {

class BitmapTextAreaRenderer;

/// A text set from the glyphs of a registered bitmap font. Changing it draws nothing anew, which suits counters.
class BitmapTextArea : public TextArea {
public:
    BitmapTextArea(std::string fontName, int fontSize, Align hAlign = Align::NONE, Align vAlign = Align::NONE,
                   int width = 0, int height = 0);

    /// For a font whose texture is a distance field.
    void distanceFieldStyle(double threshold = 0.5, double softness = 0.125);
    /// These three throw unless distanceFieldStyle() came first.
    void dropShadow(double blur = 0.2, double offsetX = 2, double offsetY = 2, std::uint32_t color = 0x000000,
                    double alpha = 0.5);
    void glow(double blur = 0.2, std::uint32_t color = 0xFFFF00, double alpha = 0.5);
    void outline(double width = 0.25, std::uint32_t color = 0x000000, double alpha = 1);

private:
    gpu::DistanceFieldStyle& styleFor(std::string_view effect) const;

    Ref<BitmapTextAreaRenderer> _bitmapRenderer;
};

} // namespace mq::display
