/*
 * Puts a text area on top of a bitmap font renderer and passes distance field effects to the style
 * that renderer holds. distanceFieldStyle() installs the style, and the effect methods then alter
 * that same object through styleFor().
 */
#include "display/components/gpu/textArea/BitmapTextArea.h"

#include "display/components/gpu/textArea/render/BitmapTextAreaRenderer.h"
#include "platform/core/Error.h"

#include <fmt/format.h>

namespace mq::display {

BitmapTextArea::BitmapTextArea(std::string fontName, int fontSize, Align hAlign, Align vAlign, int width, int height)
    : TextArea(create<BitmapTextAreaRenderer>(), std::move(fontName), fontSize, hAlign, vAlign, width, height),
      _bitmapRenderer(renderer().as<BitmapTextAreaRenderer>())
{
}

void BitmapTextArea::distanceFieldStyle(double threshold, double softness)
{
    // This replaces the whole style, so effects set on the former one have to be set again.
    _bitmapRenderer->setStyle(create<gpu::DistanceFieldStyle>(threshold, softness));
}

void BitmapTextArea::dropShadow(double blur, double offsetX, double offsetY, std::uint32_t color, double alpha)
{
    styleFor("dropShadow").setupDropShadow(blur, offsetX, offsetY, color, alpha);
}

void BitmapTextArea::glow(double blur, std::uint32_t color, double alpha)
{
    styleFor("glow").setupGlow(blur, color, alpha);
}

void BitmapTextArea::outline(double width, std::uint32_t color, double alpha)
{
    styleFor("outline").setupOutline(width, color, alpha);
}

gpu::DistanceFieldStyle& BitmapTextArea::styleFor(std::string_view effect) const
{
    // The result is null both when no style has been set and when the style is of another kind.
    const auto style = _bitmapRenderer->style().as<gpu::DistanceFieldStyle>();
    if (!style)
        throw Error(
            fmt::format("BitmapTextArea -> {0}: attempt to set {0} propery to non DistanceField text area!", effect));
    return *style;
}

} // namespace mq::display
