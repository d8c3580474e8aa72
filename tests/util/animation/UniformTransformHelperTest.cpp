/*
 * Scales a layer through the helper and checks that the point under the pivot stays still on the
 * screen, and that the first scale brings back the first position.
 */
#include "util/animation/UniformTransformHelper.h"
#include "platform/gpu/Sprite.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

TEST(UniformTransformHelper, KeepsThePivotInPlaceAndGivesTheLayerBackAtItsOwnScale)
{
    // Like the battle's arena: at the origin, scaled to fit the screen.
    const auto layer = create<gpu::Sprite>();
    layer->setScale(0.5);
    const Point pivot{600, 400};
    // The layer's own point beneath the pivot at the starting scale: 600 / 0.5 = 1200 and 400 /
    // 0.5 = 800. At scale 2.0 the layer must then stand at x = 600 - 2400 = -1800.
    const Point under{1200, 800};

    UniformTransformHelper zoom;
    zoom.setup(layer, pivot);
    EXPECT_EQ(zoom.scale, 0.5);
    for (const double scale : {0.635, 2.0, 0.5}) {
        zoom.scale = scale;
        zoom.update();
        EXPECT_EQ(layer->scaleX(), scale);
        EXPECT_EQ(layer->scaleY(), scale);
        EXPECT_NEAR(layer->x() + under.x * scale, pivot.x, 1e-9) << scale;
        EXPECT_NEAR(layer->y() + under.y * scale, pivot.y, 1e-9) << scale;
    }
    EXPECT_NEAR(layer->x(), 0, 1e-9);
    EXPECT_NEAR(layer->y(), 0, 1e-9);
}

} // namespace
} // namespace mq
