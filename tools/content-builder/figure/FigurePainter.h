#pragma once

#include "art/Canvas.h"
#include "figure/Figure.h"

namespace mq::builder {

/// Paints a figure, lit from the upper left and outlined, over a canvas that has `scale` pixels a unit and the
/// drawing's (0, 0) at the given units from its top left.
void paintFigure(const Figure& figure, Canvas& canvas, double originX, double originY, double scale);

} // namespace mq::builder
