#pragma once

#include "platform/vector/Graphics.h"
#include "platform/vector/TextField.h"

/// What the mini widgets draw with.
namespace mq::display::GraphUtil {

void drawFillRect(vec::Graphics& graphics, const Rectangle& area, std::uint32_t color, double alpha = 1);
/// Inside the area.
void drawFrame(vec::Graphics& graphics, const Rectangle& area, std::uint32_t color, double thickness = 1,
               double alpha = 1);

/// The field follows its text's size and takes no input.
void makePassive(vec::TextField& field);
/// Lays the text out again only when it or its format has changed.
void showText(vec::TextField& field, const std::string& text, const vec::TextFormat& format);

} // namespace mq::display::GraphUtil
