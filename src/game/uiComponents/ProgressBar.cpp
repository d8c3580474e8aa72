/*
 * Draws a value as a fill laid over a background; setValue() has to follow setup() and
 * setBgScale9Grid() for the fill to match them.
 */
#include "game/uiComponents/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace mq::game {

void ProgressBar::init()
{
    _background = addChild(create<gpu::Image>());
    _fill = addChild(create<gpu::Image>());
}

void ProgressBar::setup(const Ref<gpu::Texture>& background, const Ref<gpu::Texture>& fill, Point fillOffset,
                        double min, double max)
{
    minValue = min;
    maxValue = max;
    _background->setTexture(background);
    _background->readjustSize();
    _fill->setTexture(fill);
    _fill->readjustSize();
    _fill->setPosition(fillOffset);
}

void ProgressBar::setValue(double value)
{
    // Between equal bounds this is infinite or NaN, and NaN counts as empty.
    const double position = (value - std::min(minValue, maxValue)) / std::abs(maxValue - minValue);
    // With bounds 10 and 30 a value of 25 gives 15 / 20 = 0.75; on a background of scale 2 the
    // fill's scale is then 1.5.
    const double fraction = position > 0 ? std::min(position, 1.0) : 0;
    _fill->setVisible(fraction > 0);
    _fill->setScaleX(fraction * _background->scaleX());
    _fill->setTexCoords(isClipType ? Rectangle{0, 0, fraction, 1} : gpu::WHOLE_TEXTURE);
}

void ProgressBar::setBgScale9Grid(const Rectangle& grid, int width)
{
    _background->setScale9Grid(grid);
    // Undoes the stretch of an earlier call, so that the new width starts from the texture's own
    // size.
    _background->setScale(1);
    _background->readjustSize();
    _background->setWidth(width);
    _fill->setHeight(_background->height());
}

void ProgressBar::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _background->setRenderLayer(layer);
    _fill->setRenderLayer(layer);
}

} // namespace mq::game
