/*
 * Draws vector shapes through a sprite's graphics and checks the pixels that reach the stage.
 * Shapes are recorded on view->graphics and show once view->refresh() or refreshWhenNeeded() has
 * run, so the tests draw, refresh, then sample colours.
 */
#include "frameworks/gpu/NativeSprite.h"

#include "tests/support/StageFixture.h"

namespace mq::display {
namespace {

using namespace test;

class NativeSprites : public StageFixture {
protected:
    NativeSprites() : StageFixture(128, 64) {}

    void drawBox(std::uint32_t color)
    {
        view->graphics.clear();
        view->graphics.beginFill(color);
        view->graphics.drawRect(10, 5, 100, 40);
        view->refresh();
    }

    Ref<NativeSprite> view = root->addChild(create<NativeSprite>());
};

TEST_F(NativeSprites, ShowTheDrawingWhereItWasDrawnAndHideWhenItIsEmpty)
{
    drawBox(0xFF0000);
    // The bounds leave one pixel around the drawn box: 10 - 1 = 9, 5 - 1 = 4, 100 + 2 = 102 and 40
    // + 2 = 42.
    EXPECT_EQ(view->bounds(), (Rectangle{9, 4, 102, 42}));
    EXPECT_THAT(colorAt(10, 5), IsColor(0xFF0000));
    EXPECT_THAT(colorAt(9, 5), IsColor(0x000000));

    const Ref<gpu::Texture> first = view->getChildAt(0).as<gpu::Image>()->texture();
    view->graphics.clear();
    view->refresh();
    EXPECT_THAT(colorAt(10, 5), IsColor(0x000000));
    drawBox(0x00FF00);
    EXPECT_THAT(colorAt(109, 44), IsColor(0x00FF00));
    EXPECT_TRUE(first->root()->isDisposed());
}

TEST_F(NativeSprites, MultipliersApplyOnceAndNeverSpillIntoAnotherChannel)
{
    drawBox(0xFFFFFF);
    view->applyColorTransform(
        gpu::ColorTransform{.redMultiplier = 0.5, .greenMultiplier = 0, .blueMultiplier = 3, .redOffset = 16});
    // Red is 255 * 0.5 + 16 = 143.5, or 0x8F within the tolerance of 1; blue at three times 255
    // has to stop at 0xFF instead of carrying into green.
    EXPECT_THAT(colorAt(20, 20), IsColor(0x8F00FF, 1));
    view->applyColorTransform(gpu::ColorTransform{.redMultiplier = 0, .greenMultiplier = -1, .redOffset = 16});
    EXPECT_THAT(colorAt(20, 20), IsColor(0x1000FF, 1));
    view->applyColorTransform({});
    EXPECT_THAT(colorAt(20, 20), IsColor(0xFFFFFF, 0));
}

TEST_F(NativeSprites, ADrawingPaintedWhenNeededLooksAsIfPaintedAtOnce)
{
    view->sprite->setFilters({vec::GlowFilter{.color = 0xFF0000, .alpha = 0.8, .blurX = 15, .blurY = 15}});
    view->graphics.lineStyle(8, 0xFF5656);
    view->graphics.moveTo(20, 10);
    view->graphics.lineTo(100, 50);
    view->graphics.lineTo(30, 40);
    view->refresh();
    const gpu::BitmapData atOnce = screenshot();
    view->refreshWhenNeeded();
    EXPECT_TRUE(screenshot() == atOnce);

    view->sprite->setFilters({});
    drawBox(0x0000FF);
    view->graphics.clear();
    view->graphics.beginFill(0x00FF00);
    view->graphics.drawRect(10, 5, 100, 40);
    // The blue box is already painted, so the postponed painting must replace it with the green
    // one when the pixel is read.
    view->refreshWhenNeeded();
    EXPECT_THAT(colorAt(10, 5), IsColor(0x00FF00));
}

} // namespace
} // namespace mq::display
