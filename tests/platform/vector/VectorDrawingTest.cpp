/*
 * Draws shapes, filters and whole stages, and compares single pixels, bounds and repainted areas
 * with values worked out by hand. The first tests draw one object into a small picture through
 * drawn, without a stage. The VectorStage tests use the shared stage and read colours after the
 * vector picture has been laid over the GPU list. Samples mostly sit on both sides of an edge, so
 * an error of one pixel shows.
 */
#include "platform/vector/Bitmap.h"
#include "platform/vector/Shape.h"
#include "tests/support/StageFixture.h"
#include "tests/support/VectorBoxes.h"

namespace mq::vec {
namespace {

using test::addVectorBox;
using test::colorAt;
using test::IsColor;

// The picture starts clear, so a pixel that nothing covers reads 0.
gpu::BitmapData drawn(const DisplayObject& object, const Matrix& matrix = {})
{
    gpu::BitmapData picture(60, 60);
    object.drawInto(picture, matrix);
    return picture;
}

TEST(VectorDrawing, FiguresOfOneFillCutHolesAndHairlinesStayOnePixel)
{
    const auto shape = create<Shape>();
    Graphics& graphics = shape->graphics();
    graphics.beginFill(0xFF0000);
    graphics.drawRect(0, 0, 20, 20);
    // The circle belongs to the same fill as the rectangle, so it cuts a hole instead of painting
    // over it.
    graphics.drawCircle(10, 10, 5);
    graphics.endFill();
    graphics.lineStyle(0, 0x00FF00);
    graphics.moveTo(0, 25);
    graphics.lineTo(20, 25);

    // At scale 2 the hole is centred on 20, 20 and the line lies at row 50. Its thickness of 0
    // must still cover that single row, neither vanishing nor doubling.
    const gpu::BitmapData picture = drawn(*shape, Matrix::scaling(2, 2));
    EXPECT_EQ(picture.getPixel32(2, 2), 0xFFFF0000);
    EXPECT_EQ(picture.getPixel32(20, 20), 0);
    EXPECT_EQ(picture.getPixel32(20, 49), 0);
    EXPECT_EQ(picture.getPixel32(20, 50), 0xFF00FF00);
    EXPECT_EQ(picture.getPixel32(20, 51), 0);
    EXPECT_EQ(shape->getBounds(shape.get()), (Rectangle{0, 0, 20, 25}));
}

TEST(VectorDrawing, ARadialGradientKeepsItsOuterStopsBeyondTheCircle)
{
    const auto veil = create<Shape>();
    // The second point sets the radius, 20. Stops run from 0 to 255, so the veil is clear up to
    // 150 / 255 * 20 = 11.8 from the centre and full from 17.3 on. Beyond the circle the last stop
    // goes on: 0.6 * 255 = 153, or 0x99.
    veil->graphics().beginGradientFill({Gradient::Kind::Radial, {20, 20}, {40, 20}, {{0, 0, 150}, {0, 0.6, 220}}});
    veil->graphics().drawRect(0, 0, 60, 60);
    EXPECT_EQ(drawn(*veil).getPixel32(28, 20), 0);
    EXPECT_EQ(drawn(*veil).getPixel32(59, 59), 0x99000000);
}

TEST(VectorDrawing, BoundsCountHiddenChildrenAndLineWidthsAndSizesRescale)
{
    const auto group = create<Sprite>();
    addVectorBox({10, 10, 10, 10}, 0, group)->setVisible(false);
    group->addChild(create<Sprite>());
    group->graphics().lineStyle(4);
    group->graphics().drawRect(30, 30, 18, 8);
    // The hidden child covers 10 to 20. Half of the line's width lies outside the rectangle, which
    // reaches from 28 to 50 and from 28 to 40. The empty sprite must not stretch the result to its
    // origin.
    EXPECT_EQ(group->getBounds(group.get()), (Rectangle{10, 10, 40, 30}));

    group->setWidth(0);
    EXPECT_EQ(drawn(*group, group->matrix()), gpu::BitmapData(60, 60));
    // The new scale comes from the unscaled width, 80 / 40 = 2, so a width of 0 set before does
    // not stay for good.
    group->setWidth(80);
    EXPECT_EQ(group->scaleX(), 2);
    EXPECT_EQ(group->globalToLocal({40, 5}), (Point{20, 5}));
}

TEST(VectorDrawing, FiltersApplyInOrder)
{
    const auto box = addVectorBox({0, 0, 20, 20}, 0xFFFFFF, nullptr);
    box->setFilters({GlowFilter{.color = 0xFF0000, .blurX = 4, .blurY = 4, .strength = 30},
                     DropShadowFilter{.distance = 3, .angle = 90, .color = 0x0000FF, .blurX = 0, .blurY = 0}});
    const gpu::BitmapData picture = drawn(*box, Matrix::translation(20, 20));

    // The box ends at 40, its outline two pixels further, and the outline's shadow three more below.
    const std::pair<int, std::uint32_t> column[] = {{17, 0},          {18, 0xFFFF0000}, {39, 0xFFFFFFFF},
                                                    {41, 0xFFFF0000}, {44, 0xFF0000FF}, {45, 0}};
    for (const auto& [y, color] : column)
        EXPECT_EQ(picture.getPixel32(30, y), color) << y;

    box->setFilters({BlurFilter{5, 0}});
    // A box 5 wide around column 19 covers columns 17 to 21, two of them white: 2 / 5 * 255 = 102,
    // or 0x66. The height of 0 leaves the rows above the box clear.
    EXPECT_EQ(drawn(*box, Matrix::translation(20, 20)).getPixel32(19, 30), 0x66FFFFFF);
    EXPECT_EQ(drawn(*box, Matrix::translation(20, 20)).getPixel32(30, 19), 0);
}

using VectorStage = test::StageFixture;

TEST_F(VectorStage, IsDrawnAboveTheGpuListWithAlphaMasksAndClips)
{
    addQuad({0, 0, 300, 300}, 0x0000FF);
    addVectorBox({0, 0, 50, 50}, 0xFF0000)->setAlpha(0.5);

    const auto masked = addVectorBox({100, 0, 50, 50}, 0x00FF00);
    const auto mask = addVectorBox({100, 0, 20, 50});
    // A mask works by its shape, so one with no opacity still shows what it covers.
    mask->setAlpha(0);
    masked->setMask(mask);

    const auto scrolled = create<Bitmap>(create<gpu::BitmapData>(50, 50, 0xFFFFFF00));
    scrolled->setY(100);
    // The rectangle starts at column 40 of a picture 50 wide, so ten columns are left to show, now
    // at x 0 to 10, and 20 rows from y 100.
    scrolled->setScrollRect(Rectangle{40, 0, 30, 20});
    Stage::instance().addChild(scrolled);

    EXPECT_THAT(colorAt(25, 25), IsColor(0x80007F));
    EXPECT_THAT(colorAt(119, 25), IsColor(0x00FF00));
    EXPECT_THAT(colorAt(120, 25), IsColor(0x0000FF));
    EXPECT_THAT(colorAt(9, 119), IsColor(0xFFFF00));
    EXPECT_THAT(colorAt(10, 119), IsColor(0x0000FF));
    EXPECT_THAT(colorAt(9, 120), IsColor(0x0000FF));

    // Resizing the mask alone must repaint the object it masks.
    mask->setWidth(30);
    EXPECT_THAT(colorAt(125, 25), IsColor(0x00FF00));
    Stage::instance().removeChildren();
    EXPECT_THAT(colorAt(25, 25), IsColor(0x0000FF));
}

TEST_F(VectorStage, RepaintsOnlyWhatChangedAndLeavesNoTraces)
{
    Stage& stage = Stage::instance();
    const auto panel = addVectorBox({0, 0, 400, 400}, 0x202020);
    const auto glowing = addVectorBox({200, 200, 30, 30}, 0xFF0000, panel);
    glowing->setFilters({GlowFilter{.blurX = 15, .blurY = 15}});
    const auto spark = addVectorBox({25, 25, 10, 10}, 0xFFFF00, glowing);
    const auto dot = addVectorBox({20, 20, 10, 10}, 0x00FF00, panel);
    stage.repaint();

    // The dot is already the topmost child and its x is already 20, so neither call may mark
    // anything for repainting.
    panel->addChild(dot);
    dot->setX(20);
    EXPECT_TRUE(stage.repaint().isEmpty());

    // The changes build on one another and must run in this order. The spark sits inside a glowing
    // parent, so moving it changes the glow around it as well.
    const std::function<void()> changes[] = {[&] { dot->setX(40); },
                                             [&] { spark->setY(40); },
                                             [&] { dot->setVisible(false); },
                                             [&] { dot->setVisible(true); },
                                             [&] { spark->removeFromParent(); },
                                             [&] { glowing->setFilters({}); },
                                             [&] { dot->graphics().clear(); },
                                             [&] { glowing->removeFromParent(); }};
    for (const auto& change : changes) {
        change();
        EXPECT_LT(stage.repaint().width, 80);
        // Drawing the whole stage anew shows what the partly repainted picture must equal. Any
        // trace left outside the repainted area makes them differ.
        gpu::BitmapData fresh(stage.stageWidth(), stage.stageHeight());
        stage.drawInto(fresh);
        EXPECT_TRUE(stage.picture() == fresh) << "change " << &change - changes;
    }
}

} // namespace
} // namespace mq::vec
