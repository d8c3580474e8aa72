#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// A background and a fill whose width follows a value. Setting the bar's width and height scales both.
class ProgressBar : public gpu::Sprite {
public:
    /// Cuts the fill off at the filled width instead of squeezing it.
    bool isClipType = false;
    /// In either order: the bar always fills from the lower toward the higher.
    double minValue = 0;
    double maxValue = 1;

    /// May be called again at any time.
    void setup(const Ref<gpu::Texture>& background, const Ref<gpu::Texture>& fill, Point fillOffset = {},
               double min = 0, double max = 1);
    void setValue(double value);
    /// Stretches the background to that width with its corners intact; the fill follows with the next value.
    void setBgScale9Grid(const Rectangle& grid, int width);
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer = nullptr);

protected:
    void init() override;

private:
    Ref<gpu::Image> _background;
    Ref<gpu::Image> _fill;
};

} // namespace mq::game
