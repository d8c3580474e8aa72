#pragma once

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The bar towards an achievement's next level, with "progress/maximum" on it.
class AchievementProgressItem final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 300;

    explicit AchievementProgressItem(Ref<gpu::RenderLayer> numbersLayer) : _numbersLayer(std::move(numbersLayer)) {}

    void load(int progress, int maximum);

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override;

private:
    void init() override;

    Ref<gpu::RenderLayer> _numbersLayer;
    Ref<gpu::Image> _empty;
    Ref<gpu::Image> _fill;
    Ref<display::BitmapTextArea> _progress;
    Ref<display::BitmapTextArea> _maximum;
};

/// How much of the fill shows, in the fill's own units for a bar `naturalWidth` wide: a sliver at least, and all of it
/// once the progress reaches the maximum.
int achievementFillWidth(int naturalWidth, int progress, int maximum);

} // namespace mq::game
