/*
 * Builds plates, heading bands and counters from shared textures and fonts, with their place left
 * to the caller.
 */
#include "game/screens/ScreenParts.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "platform/gpu/DisplayObjectContainer.h"

namespace mq::game {

Ref<gpu::Image> addPlate(gpu::DisplayObjectContainer& parent, const Ref<gpu::Texture>& texture, double width,
                         double height)
{
    auto plate = parent.addChild(create<gpu::Image>(texture));
    // Only the very middle stretches.
    plate->setScale9Grid(Rectangle{plate->width() / 2 - 1, plate->height() / 2 - 1, 2, 2});
    // Resizing comes after the grid, whose middle is worked out from the picture's own size: a 100
    // by 60 texture gives a 2 by 2 centre at 49, 29.
    plate->setWidth(width);
    plate->setHeight(height);
    return plate;
}

Ref<gpu::Image> addTitleBand(gpu::DisplayObjectContainer& parent, double width)
{
    constexpr int HEIGHT = 124;
    return addPlate(parent, GameSYS::textures->bg.title_bg_02_a(), width, HEIGHT);
}

Ref<gpu::TextField> addCounter(gpu::DisplayObjectContainer& parent, const char* font, int size)
{
    const gpu::TextFormat format{.font = font, .size = static_cast<double>(size), .color = 0xFFFFFF};
    auto counter = parent.addChild(create<gpu::TextField>(0, 0, "", format));
    // The field starts empty with no size, so it has to grow with whatever text is set later.
    counter->setAutoSize(gpu::TextField::AutoSize::BothDirections);
    counter->setTouchable(false);
    return counter;
}

} // namespace mq::game
