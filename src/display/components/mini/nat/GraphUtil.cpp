/*
 * Draws filled and framed rectangles for the mini widgets and sets up their text fields.
 */
#include "display/components/mini/nat/GraphUtil.h"

namespace mq::display::GraphUtil {

void drawFillRect(vec::Graphics& graphics, const Rectangle& area, std::uint32_t color, double alpha)
{
    graphics.beginFill(color, alpha);
    graphics.drawRect(area.x, area.y, area.width, area.height);
    graphics.endFill();
}

void drawFrame(vec::Graphics& graphics, const Rectangle& area, std::uint32_t color, double thickness, double alpha)
{
    graphics.beginFill(color, alpha);
    // Both rectangles go into one fill, so the inner one cuts a hole in the outer and only the
    // band between them is painted.
    for (const Rectangle& edge : {area, area.inflated(-thickness, -thickness)})
        graphics.drawRect(edge.x, edge.y, edge.width, edge.height);
    graphics.endFill();
}

void makePassive(vec::TextField& field)
{
    field.setMouseEnabled(false);
    field.setSelectable(false);
    field.setMultiline(true);
    field.setAutoSize(vec::AutoSize::Left);
}

void showText(vec::TextField& field, const std::string& text, const vec::TextFormat& format)
{
    field.setDefaultTextFormat(format);
    // A new default format does not restyle text that is already there, so a change of format
    // alone sets the text again too.
    if (field.text() != text || field.getTextFormat() != field.defaultTextFormat())
        field.setText(text);
}

} // namespace mq::display::GraphUtil
