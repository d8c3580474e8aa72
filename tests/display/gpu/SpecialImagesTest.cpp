/*
 * Covers the root object, the nine-part image and the invisible touch area, mostly through their
 * bounds, hit tests and pixels. The image tests share one grid, which cuts a 100x60 picture at x
 * 20 and 80 and at y 10 and 50. Texture replacement goes through a small registry that first
 * collects the image's texture and then answers with another.
 */
#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/Slice9Image.h"
#include "frameworks/gpu/StarSYS.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/StageFixture.h"

namespace mq::display {
namespace {

using namespace test;

class SpecialImages : public StageFixture {
protected:
    SpecialImages() : StageFixture(256, 128) {}

    const Rectangle grid = Slice9ImageDefinition(20, 80, 10, 50, false, false).sliceGrid;
};

TEST(GpuRoot, IsReportedAFrameAfterTheEngineIsMade)
{
    Ref<GpuRoot> reported;
    GpuRoot::callOnCreated(unowned([&] { reported = StarSYS::rootSprite; }));
    const auto engine = create<gpu::Engine>(&GpuRoot::make);
    // The callback waits for a frame, so code that makes an engine can't count on the root being
    // reported when create returns.
    EXPECT_FALSE(reported);
    runtime::runFrame();
    EXPECT_EQ(reported->stage(), engine->stage().get());
}

TEST_F(SpecialImages, Slice9StretchesItsMiddleAndIgnoresAScaleBelowItsCorners)
{
    const auto image = root->addChild(create<Slice9Image>(gpu::Texture::empty(100, 60), grid));
    EXPECT_EQ(image->bounds(), (Rectangle{0, 0, 100, 60}));
    image->setScaleX(2);
    image->setHeight(31);
    // Corners keep their size while the middle takes the rest: 200 - 20 - 20 = 160 wide and 31 -
    // 10 - 10 = 11 high.
    EXPECT_EQ(image->getChildAt(3)->bounds(), (Rectangle{20, 10, 160, 11}));
    EXPECT_EQ(image->getChildAt(8)->bounds(), (Rectangle{180, 21, 20, 10}));
    EXPECT_EQ(root->hitTest({190, 25}), image.get());

    // A scale of 0.25 would leave 25 pixels for two 20-pixel corners. The drawn width stays at 200
    // from the last usable scale, yet the sign still flips the image and scaleX reports the value
    // that was set.
    image->setScaleX(-0.25);
    EXPECT_EQ(image->scaleX(), -0.25);
    EXPECT_EQ(image->bounds(), (Rectangle{-200, 0, 200, 31}));
    EXPECT_EQ(create<Slice9Image>(gpu::Texture::empty(100, 60), Rectangle{0, 10, 60, 50}, true)->numChildren(), 2);
}

struct SwappingRegistry : ITextureRegistry {
    void addSourceTexture(const Ref<gpu::Texture>& texture) override { source = texture; }
    Ref<gpu::Texture> getDestTexture(const Ref<gpu::Texture>& texture) override
    {
        return texture == source ? replacement : nullptr;
    }

    Ref<gpu::Texture> source;
    Ref<gpu::Texture> replacement;
};

TEST_F(SpecialImages, Slice9MirrorsItsCornerToAllFourAlsoFromAReplacedTexture)
{
    const auto image = root->addChild(create<Slice9Image>(gpu::Texture::empty(80, 50), grid, true, true));
    image->setScale(2);

    gpu::BitmapData marked(80, 50, 0xFF0000FF);
    marked.fillRect({0, 0, 2, 2}, 0xFFFF0000);
    SwappingRegistry registry;
    registry.replacement = gpu::Texture::fromBitmapData(marked);
    std::vector<Ref<ITexturesUser>> users;
    // Collecting has to come first: it hands the registry the source texture that updateTextures
    // then asks to have replaced.
    image->extractUsersAndTextures(users, registry);
    users.at(0)->updateTextures(registry);

    gpu::BitmapData expected(256, 128, 0xFF000000);
    // Mirroring adds a copy of the 20-pixel column and 10-pixel row, so 80x50 becomes 100x60, and
    // the scale of 2 makes that 200x120. The 2x2 marks stay 2x2 because corners aren't stretched.
    expected.fillRect({0, 0, 200, 120}, 0xFF0000FF);
    for (const Point corner : {Point{0, 0}, {198, 0}, {0, 118}, {198, 118}})
        expected.fillRect({corner.x, corner.y, 2, 2}, 0xFFFF0000);
    EXPECT_EQ(screenshot(), expected);
}

TEST_F(SpecialImages, AHitAreaCatchesTouchesWhateverItsOwnFlagsSay)
{
    const auto area = root->addChild(create<HitArea>(100, 50));
    area->setVisible(false);
    area->setTouchable(false);
    EXPECT_EQ(root->hitTest({0, 0}), area.get());
    EXPECT_EQ(root->hitTest({99.5, 49.5}), area.get());
    // The left and top edges belong to the area and the right one doesn't, so x = 100 misses a
    // width of 100.
    EXPECT_EQ(root->hitTest({100, 10}), nullptr);
    EXPECT_EQ(root->hitTest({-0.1, 10}), nullptr);

    area->setScale(2);
    area->setWidth(300);
    EXPECT_EQ(area->width(), 300);
    EXPECT_EQ(area->bounds(), (Rectangle{0, 0, 600, 100}));
    root->setTouchable(false);
    EXPECT_EQ(root->hitTest({0, 0}), nullptr);
}

} // namespace
} // namespace mq::display
