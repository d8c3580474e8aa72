/*
 * Draws small scenes on a 64 by 64 stage and compares the resulting pixels, the number of draw
 * calls and the textures' storage with values worked out beforehand. The reduced copies of
 * textures are held to the driver's own, byte for byte, on each path that makes them: from the
 * picture, in bands as it is sent, and after partial uploads. The batching cases check the draw
 * calls together with the colours, because joining runs must not change what lies on top. The last
 * cases follow textures that are packed away and brought back.
 */
#include "platform/gpu/Image.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/skeletal/AssetFile.h"
#include "platform/storage/Files.h"
#include "tests/support/AllocatedBytes.h"
#include "tests/support/DriverPixels.h"
#include "tests/support/Paths.h"
#include "tests/support/StageFixture.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <random>

namespace mq::gpu {
namespace {

using namespace test;

// Colours carry no alpha, as colorAt compares them; OPAQUE is joined to them wherever a bitmap
// needs whole pixels.
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t OPAQUE = 0xFF000000;

class GpuDrawing : public StageFixture {
protected:
    GpuDrawing() : StageFixture(64, 64) {}

    /// 16 by 16: red on the left, blue on the right.
    static Ref<RootTexture> redAndBlue()
    {
        BitmapData bitmap(16, 16, OPAQUE | RED);
        bitmap.fillRect({8, 0, 8, 16}, OPAQUE | BLUE);
        return Texture::fromBitmapData(bitmap);
    }

    static std::int64_t drawCallsOfAFrame()
    {
        // The counter runs on across frames, so one frame's calls are the difference around a
        // screenshot, which draws the scene once.
        const std::int64_t before = Renderer::instance().drawCalls();
        screenshot();
        return Renderer::instance().drawCalls() - before;
    }
};

TEST_F(GpuDrawing, AlphaAndBlendModeAreInherited)
{
    addQuad({0, 0, 20, 10}, 0x804000);
    const auto group = root->addChild(create<Sprite>());
    group->setAlpha(0.5);
    // Alphas multiply down the tree: 0.5 * 0.5 = 0.25. Over 0x804000 that leaves red 128 * 0.75 =
    // 96, green 48 + 32 = 80 and blue 64, which is 0x605040.
    addQuad({10, 0, 20, 20}, 0x0080FF, group)->setAlpha(0.5);
    EXPECT_THAT(colorAt(5, 5), IsColor(0x804000));
    EXPECT_THAT(colorAt(15, 5), IsColor(0x605040));
    EXPECT_THAT(colorAt(15, 15), IsColor(0x002040));
    // The quad sets no mode of its own and takes the group's. Adding keeps the ground whole: green
    // is 64 + 32 = 96, or 0x60.
    group->setBlendMode(BlendMode::Add);
    EXPECT_THAT(colorAt(15, 5), IsColor(0x806040));
}

TEST_F(GpuDrawing, NestedMasksCutInTheirOwnersSpace)
{
    root->setScale(2);
    root->setMask(Rectangle{0, 0, 10, 10});
    // Each mask is in its owner's coordinates. This one runs from 5 to 35 and from 3 to 6 in the
    // root's space, doubled to 10 to 70 and 6 to 12 in pixels. The root's mask ends at 20, leaving
    // the 10 by 6 rectangle at (10, 6).
    addQuad({4, 2, 30, 30})->setMask(Rectangle{1, 1, 30, 3});
    const BitmapData shot = screenshot();
    BitmapData expected(64, 64, OPAQUE);
    expected.fillRect({10, 6, 10, 6}, OPAQUE | WHITE);
    EXPECT_EQ(shot, expected);
}

TEST_F(GpuDrawing, AnImageFollowsItsRegionAndItsTextureCoordinates)
{
    const auto region = Texture::fromTexture(redAndBlue(), {0, 0, 8, 8});
    const auto image = root->addChild(create<Image>(region));
    int changes = 0;
    region->onChanged.addHandler(unowned([&] { ++changes; }));
    EXPECT_THAT(colorAt(6, 4), IsColor(RED));
    // The region now starts at 4, so the image's pixel 6 shows the sheet's pixel 10, on the blue
    // side. The image needs no call of its own to follow.
    region->setRegion({4, 0, 8, 8});
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(colorAt(6, 4), IsColor(BLUE));
    // Coordinates are fractions of the region, not of the sheet: the middle of pixel 6 is 6.5 / 8
    // * 0.4 * 8 = 2.6 into the region, at 6.6 on the sheet, which is red.
    image->setTexCoords({0, 0, 0.4, 1});
    EXPECT_THAT(colorAt(6, 4), IsColor(RED));

    // An image whose sheet is gone draws nothing, and does not fail.
    region->root()->dispose();
    EXPECT_THAT(colorAt(6, 4), IsColor(BLACK));
}

TEST_F(GpuDrawing, TrimmedMarginsCountInSizeButStayEmpty)
{
    TextureAtlas atlas(redAndBlue());
    // The frame's negative origin puts the 4 by 4 picture at (6, 2) inside a 20 by 10 area.
    atlas.addRegion("ui/blue", {8, 0, 4, 4}, Rectangle{-6, -2, 20, 10});
    // Shares two letters with the prefix but not the slash, so getNames must leave it out.
    atlas.addRegion("unit", {0, 0, 1, 1});
    EXPECT_THAT(atlas.getNames("ui/"), testing::ElementsAre("ui/blue"));
    EXPECT_EQ(root->addChild(create<Image>(atlas.getTexture("ui/blue")))->bounds(), (Rectangle{0, 0, 20, 10}));
    // The part is cut in the framed area's coordinates. The picture covers 6 to 10 by 2 to 6
    // there, so the cut from (4, 4) catches a 2 by 2 piece, 2 from its left edge.
    root->addChild(create<Image>(Texture::fromTexture(atlas.getTexture("ui/blue"), {4, 4, 4, 6})))->setY(20);

    BitmapData expected(64, 64, OPAQUE);
    expected.fillRect({6, 2, 4, 4}, OPAQUE | BLUE);
    expected.fillRect({2, 20, 2, 2}, OPAQUE | BLUE);
    EXPECT_EQ(screenshot(), expected);
}

TEST_F(GpuDrawing, AnUploadChangesOnlyItsAreaBeforeAndAfterTheFirstDrawing)
{
    const auto texture = Texture::empty(16, 16);
    root->addChild(create<Image>(texture));
    texture->uploadBitmapData(BitmapData(16, 16, OPAQUE | RED), Rectangle{2, 2, 4, 4});
    // This drawing sends the texture, so the next upload changes one that the driver already
    // holds.
    screenshot();
    texture->uploadBitmapData(BitmapData(32, 32, OPAQUE | GREEN), Rectangle{12, 4, 10, 2});

    BitmapData expected(64, 64, OPAQUE);
    expected.fillRect({2, 2, 4, 4}, OPAQUE | RED);
    expected.fillRect({12, 4, 4, 2}, OPAQUE | GREEN);
    EXPECT_EQ(screenshot(), expected);
    // 4 * 4 pixels, and 4 * 2 of the second area, whose width of 10 is cut at the texture's edge.
    EXPECT_EQ(texture->uploadedPixels(), 24);
}

TEST_F(GpuDrawing, NineSliceKeepsItsCornersAndToleratesAnOversizedGrid)
{
    BitmapData framed(9, 9, OPAQUE | RED);
    framed.fillRect({3, 3, 3, 3}, OPAQUE | GREEN);
    const auto image = root->addChild(create<Image>(Texture::fromBitmapData(framed)));
    // The corners are 4 by 4 and the middle pixel stretches, so the red border stays 3 wide and
    // the green fills 50 - 6 by 30 - 6. Plain stretching would make the border about 17 wide.
    image->setScale9Grid(Rectangle{4, 4, 1, 1});
    image->setWidth(50);
    image->setHeight(30);
    BitmapData expected(64, 64, OPAQUE);
    expected.fillRect({0, 0, 50, 30}, OPAQUE | RED);
    expected.fillRect({3, 3, 44, 24}, OPAQUE | GREEN);
    EXPECT_EQ(screenshot(), expected);

    // Narrower than the two corner columns together, which need 8; the image must still end at 4.
    image->setWidth(4);
    EXPECT_THAT(colorAt(3, 1), IsColor(RED));
    EXPECT_THAT(colorAt(4, 1), IsColor(BLACK));

    image->setWidth(50);
    // This grid lies wholly to the right of the 9-pixel picture. Green at 4 shows that the left
    // part keeps its own size there; stretched over 50, that pixel would be red.
    image->setScale9Grid(Rectangle{20, 4, 30, 1});
    EXPECT_THAT(colorAt(4, 15), IsColor(GREEN));
    EXPECT_THAT(colorAt(49, 15), IsColor(RED));
}

TEST_F(GpuDrawing, AMuchReducedPictureIsAveragedNotSampled)
{
    BitmapData stripes(64, 64, OPAQUE);
    // One column in four is white, so the average is 255 / 4 = 64, or 0x40 in each channel.
    // Picking single pixels would give plain black or white.
    for (double x = 0; x < 64; x += 4)
        stripes.fillRect({x, 0, 1, 64}, OPAQUE | WHITE);
    const auto texture = Texture::fromBitmapData(stripes);
    root->addChild(create<Image>(texture))->setScale(0.125);
    EXPECT_THAT(colorAt(4, 4), IsColor(0x404040));

    const auto squeezed = root->addChild(create<Image>(texture));
    squeezed->setY(16);
    squeezed->setScaleY(0.125);
    EXPECT_THAT(colorAt(4, 20), IsColor(WHITE)) << "squeezed one way, it stays sharp the other way";

    // The reduced copies were made from the stripes, so an upload has to renew them as well.
    texture->uploadBitmapData(BitmapData(64, 64, OPAQUE | GREEN));
    EXPECT_THAT(colorAt(4, 4), IsColor(GREEN));
}

TEST_F(GpuDrawing, ReducedCopiesTakeRoomOnlyOnceAPictureIsDrawnSmall)
{
    constexpr int SIDE = 1024;
    constexpr double PICTURE = SIDE * SIDE * 4;
    // The programs that draw at either size are made first, so that only the pictures' storage is counted.
    const auto warmUp = root->addChild(create<Image>(Texture::fromBitmapData(BitmapData(SIDE, SIDE, OPAQUE))));
    warmUp->setScale(0.125);
    screenshot();
    warmUp->setScale(1);
    screenshot();
    warmUp->removeFromParent();

    const double before = allocatedBytes();
    const auto image = root->addChild(create<Image>(Texture::fromBitmapData(BitmapData(SIDE, SIDE, OPAQUE | RED))));
    // Drawn at full size first, which is what sends the picture; its storage is measured after
    // that.
    EXPECT_THAT(colorAt(4, 4), IsColor(RED));
    EXPECT_LT(allocatedBytes() - before, PICTURE * 1.1) << "a third more would make room for every reduced copy";

    image->setScale(0.125);
    EXPECT_THAT(colorAt(4, 4), IsColor(RED));
    // Two reduced copies, a quarter and a sixteenth of the picture.
    EXPECT_GT(allocatedBytes() - before, PICTURE * 1.25);
}

/// As a texture gets them when it is first drawn small, down to `level`.
std::vector<BitmapData> reducedCopiesDrawnSmall(const BitmapData& picture, int level = RootTexture::LAST_REDUCED_LEVEL)
{
    // Binding with a level asks for the copies down to it, and it is the bind that makes them.
    const Ref<RootTexture> texture = Texture::fromBitmapData(picture);
    return reducedCopiesIn(texture->bind(level), picture.width(), picture.height(), level);
}

// Asks the driver for the last level the texture may be drawn from. It leaves the texture bound to
// the current unit.
int levelsKept(unsigned texture)
{
    GLint last = -1;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &last);
    return last;
}

BitmapData noise(int width, int height, std::mt19937& random)
{
    BitmapData picture(width, height);
    // Each random word becomes a stored pixel as it is, so its colour may exceed its alpha.
    // Advancing the caller's generator gives each picture different content from a fixed seed.
    std::generate_n(picture.pixels(), static_cast<std::size_t>(width) * height, std::ref(random));
    return picture;
}

TEST_F(GpuDrawing, AReducedCopyIsTheDriversOwnToTheByteAtEverySize)
{
    screenshot();
    std::mt19937 random(25);
    std::vector<std::pair<int, int>> sizes = {{1, 1},       {2, 1},     {1, 2},       {2, 2},      {3, 3},
                                              {1, 8},       {8, 2},     {6, 10},      {5, 8},      {4, 7},
                                              {2048, 2048}, {906, 988}, {2040, 2936}, {2040, 4092}};
    // The driver weighs the pixels along a side by that side's length: every length that halves evenly up to the
    // largest texture, one way and the other.
    for (int side = 4; side <= Texture::MAX_SIZE; side += 4) {
        sizes.emplace_back(side, 4);
        sizes.emplace_back(4, side);
    }
    for (const auto& [width, height] : sizes) {
        const BitmapData picture = noise(width, height, random);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not the contents of
        // both pictures.
        EXPECT_TRUE(reducedCopiesDrawnSmall(picture) == driversReducedCopies(picture)) << width << "x" << height;
    }
}

TEST_F(GpuDrawing, ASideThatHalvesOnlyOnceGetsItsFirstCopyHereAndTheSecondFromTheDriverWhenDrawnSmaller)
{
    screenshot();
    std::mt19937 random(26);
    std::vector<std::pair<int, int>> sizes = {{6, 10}, {2, 6}, {6, 1}, {1322, 1464}, {10, 8}};
    // These sides leave 2 when divided by 4, so they halve evenly once: 6 becomes 3, which is odd,
    // and a second halving would have to weigh its pixels unevenly.
    for (int side = 6; side <= Texture::MAX_SIZE; side += 4) {
        sizes.emplace_back(side, 2);
        sizes.emplace_back(4, side);
    }
    for (const auto& [width, height] : sizes) {
        const BitmapData picture = noise(width, height, random);
        const std::vector<BitmapData> drivers = driversReducedCopies(picture);
        // Binding at level 1 yields a single copy, so the driver's list is cut to its first.
        EXPECT_TRUE(reducedCopiesDrawnSmall(picture, 1) == std::vector(drivers.begin(), drivers.begin() + 1))
            << width << "x" << height;
    }

    const BitmapData picture = noise(1322, 1464, random);
    const Ref<RootTexture> texture = Texture::fromBitmapData(picture);
    EXPECT_EQ(levelsKept(texture->bind(1)), 1) << "the driver's reduction waits for a drawing that needs it";
    EXPECT_EQ(levelsKept(texture->bind(2)), 2);
    // Made in two steps, the copies must equal those the driver makes in one go.
    EXPECT_TRUE(reducedCopiesIn(texture->bind(2), 1322, 1464) == driversReducedCopies(picture));
}

TEST_F(GpuDrawing, CopiesSentWithAPictureAreTheDriversOwnAndGoIfThePictureChangesFirst)
{
    screenshot();
    std::mt19937 random(27);
    int readBack = 0;
    const auto counted = unowned([&readBack] { ++readBack; });
    const BitmapData picture = noise(64, 36, random);

    const Ref<RootTexture> sent = Texture::fromBitmapData(picture);
    // Must come before the first bind, which sends the picture and the copies together.
    sent->sendReducedCopiesWithPicture(RootTexture::reducedCopiesOf(picture));
    sent->whenFirstReduced(counted);
    EXPECT_TRUE(reducedCopiesIn(sent->bind(2), 64, 36) == driversReducedCopies(picture));
    // The handler did not run, since these copies came along and none had to be made from the
    // texture.
    EXPECT_EQ(readBack, 0);

    const Ref<RootTexture> changed = Texture::fromBitmapData(picture);
    changed->sendReducedCopiesWithPicture(RootTexture::reducedCopiesOf(picture));
    changed->whenFirstReduced(counted);
    const BitmapData patch = noise(8, 8, random);
    // A change before the picture is sent makes the given copies stale. They are dropped, new ones
    // are made from the patched picture, and the handler runs once.
    changed->uploadBitmapData(patch);
    BitmapData patched = picture;
    patched.copyPixels(patch, patch.rect(), {0, 0});
    EXPECT_TRUE(reducedCopiesIn(changed->bind(2), 64, 36) == driversReducedCopies(patched));
    EXPECT_EQ(readBack, 1);
    EXPECT_TRUE(RootTexture::reducedCopiesOf(noise(6, 5, random)).empty()) << "an odd side takes the driver's";
}

TEST_F(GpuDrawing, APictureReducedAsItIsSentGetsTheDriversOwnCopiesFromItsRowsBandByBand)
{
    screenshot();
    std::mt19937 random(31);
    // Large enough to be given back a band at a time, the last band short; and a small one, which keeps its memory.
    for (const auto& [width, height] : {std::pair{1024, 524}, std::pair{64, 36}}) {
        const BitmapData picture = noise(width, height, random);
        const Ref<RootTexture> texture = Texture::fromBitmapData(picture);
        // Has to be asked for before the picture is sent by the first bind.
        texture->reduceWhenSent();
        EXPECT_TRUE(levelOf(texture->bind(0), 0, width, height) == picture) << width << "x" << height;
        // The bind above asked for level 0 alone, yet the copies are stored already.
        EXPECT_EQ(texture->storedLevels(), RootTexture::LAST_REDUCED_LEVEL);
        EXPECT_TRUE(reducedCopiesIn(texture->bind(RootTexture::LAST_REDUCED_LEVEL), width, height) ==
                    driversReducedCopies(picture))
            << width << "x" << height;
    }
}

TEST_F(GpuDrawing, EveryAtlasIsReducedAsTheDriverReducesIt)
{
    screenshot();
    int atlases = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::builtContentFolder())) {
        if (entry.path().extension() != ".mqal")
            continue;
        const std::string name = entry.path().filename().string();
        const skeletal::AssetFile file = skeletal::readAssetFile(storage::readFile(entry.path()), name);
        const BitmapData picture = BitmapData::fromCheckedPng(file.atlas.png, name);
        EXPECT_TRUE(reducedCopiesDrawnSmall(picture) == driversReducedCopies(picture)) << name;
        ++atlases;
    }
    // Without this, a missing or empty content folder would pass with nothing compared.
    EXPECT_GT(atlases, 50);
}

TEST_F(GpuDrawing, AnAtlasPageDrawnSmallKeepsTheDriversReducedCopiesAsPicturesArriveOnIt)
{
    screenshot();
    std::mt19937 random(7);
    // Pages of whole blocks of 4, whose copies are made a part at a time, and two sizes that are reduced whole.
    const std::pair<int, int> SIZES[] = {{256, 128}, {100, 60}, {102, 60}, {2, 1}};
    // In eighths of the page: the first lands before the page is sent, the fourth covers part of the first two, the
    // last all.
    const Rectangle PLACES[] = {
        {0.4, 0.3, 1.3, 2.1}, {5.1, 2.5, 1.7, 3.3}, {0, 6.9, 8, 1.1}, {0.9, 1, 4.6, 2.2}, {0, 0, 8, 8}};
    for (const auto& [width, height] : SIZES)
        for (const bool reducedWhenSent : {false, true}) {
            const Ref<RootTexture> page = Texture::empty(width, height);
            if (reducedWhenSent)
                page->reduceWhenSent();
            BitmapData pixels(width, height);
            for (const Rectangle& eighths : PLACES) {
                // Rounded to whole pixels, at least one each way. On the 256 by 128 page the first
                // place becomes x = 12, y = 4, 42 wide and 34 high, so its edges fall inside
                // blocks of 4.
                const Rectangle place{std::floor(eighths.x * width / 8), std::floor(eighths.y * height / 8),
                                      std::ceil(eighths.width * width / 8), std::ceil(eighths.height * height / 8)};
                pixels.copyPixels(noise(width, height, random), place, place.topLeft());
                // The bitmap has the page's own layout, so the same rectangle serves as source and
                // target.
                page->uploadBitmapData(pixels, place);
                // Read after each upload, so a copy left stale by one place is caught before a
                // later one covers it.
                const std::vector<BitmapData> reduced =
                    reducedCopiesIn(page->bind(RootTexture::LAST_REDUCED_LEVEL), width, height);
                EXPECT_TRUE(reduced == driversReducedCopies(pixels))
                    << width << "x" << height << (reducedWhenSent ? " reduced when sent" : "") << " after " << place.x
                    << ", " << place.y;
            }
        }
}

TEST_F(GpuDrawing, ASentPageThatGrowsTallerKeepsItsPictureAndTheDriversReducedCopiesWithClearRowsBelow)
{
    screenshot();
    std::mt19937 random(11);
    const Rectangle above{3, 5, 40, 20};
    const Rectangle below{10, 40, 30, 17};
    for (const bool drawnSmallFirst : {false, true}) {
        const Ref<RootTexture> page = Texture::empty(64, 32);
        // As high as the page will become. Its clear lower half is what the new rows must show.
        BitmapData pixels(64, 64);
        pixels.copyPixels(noise(64, 64, random), above, above.topLeft());
        page->uploadBitmapData(pixels, above);
        // Sends the page, with or without reduced copies, so that growing is tried from both
        // states.
        page->bind(drawnSmallFirst ? RootTexture::LAST_REDUCED_LEVEL : 0);

        page->growTaller(64);
        ASSERT_EQ(page->pixelHeight(), 64);
        EXPECT_TRUE(levelOf(page->bind(0), 0, 64, 64) == pixels) << drawnSmallFirst;
        EXPECT_TRUE(reducedCopiesIn(page->bind(RootTexture::LAST_REDUCED_LEVEL), 64, 64) ==
                    driversReducedCopies(pixels))
            << drawnSmallFirst;
        // Wholly within the rows gained, 40 to 56, where the reduced copies must be renewed too.
        pixels.copyPixels(noise(64, 64, random), below, below.topLeft());
        page->uploadBitmapData(pixels, below);
        EXPECT_TRUE(reducedCopiesIn(page->bind(RootTexture::LAST_REDUCED_LEVEL), 64, 64) ==
                    driversReducedCopies(pixels))
            << drawnSmallFirst << " after a picture in the new rows";
    }
}

TEST_F(GpuDrawing, StylesAndFiltersRecolourInOrder)
{
    const auto quad = addQuad({0, 0, 8, 8}, 0xFF8000);
    // Red is halved to 0x80, green stays, and blue gains 64, or 0x40.
    quad->setStyle(create<ColorOffsetStyle>(ColorTransform{.redMultiplier = 0.5, .blueOffset = 64}));
    EXPECT_THAT(colorAt(4, 4), IsColor(0x808040));
    // The alpha fades the recoloured result, offset included: blue goes from 0x40 to 0x20.
    quad->setAlpha(0.5);
    EXPECT_THAT(colorAt(4, 4), IsColor(0x404020));

    quad->setAlpha(1);
    const auto noGreen = create<ColorOffsetStyle>();
    noGreen->greenOffset = -50;
    quad->setStyle(noGreen);
    EXPECT_THAT(colorAt(4, 4), IsColor(RED));

    // The grey is the weighted brightness: 0.299 * 255 + 0.587 * 128 is about 151, or 0x97.
    quad->setStyle(create<ColorMatrixStyle>(ColorMatrix::saturation(-1)));
    EXPECT_THAT(colorAt(4, 4), IsColor(0x979797));
    // The root's filter works on what the style has made, and its parts run in the order written:
    // (151 + 50) / 2 is about 101, or 0x65. Halving first would give about 126.
    root->setFilter(
        ColorMatrix::fromTransform({.redOffset = 50}).then(ColorMatrix::fromTransform({.redMultiplier = 0.5})));
    EXPECT_THAT(colorAt(4, 4), IsColor(0x659797));
}

TEST_F(GpuDrawing, ADistanceFieldGetsASharpEdgeAndAnOutline)
{
    BitmapData field(3, 1);
    // The alpha is the distance: 0xB0 is 0.69, inside the edge at one half; 0x60 is 0.38, outside
    // it but within an outline that reaches down to 0.25; the third pixel is 0.
    field.fillRect({0, 0, 1, 1}, 0xB0FFFFFF);
    field.fillRect({1, 0, 1, 1}, 0x60FFFFFF);
    const auto image = root->addChild(create<Image>(Texture::fromBitmapData(field)));
    const auto style = create<DistanceFieldStyle>();
    image->setStyle(style);
    EXPECT_THAT(colorAt(0, 0), IsColor(WHITE));
    EXPECT_THAT(colorAt(1, 0), IsColor(BLACK));
    style->setupOutline(0.25, RED, 1);
    EXPECT_THAT(colorAt(0, 0), IsColor(WHITE));
    EXPECT_THAT(colorAt(1, 0), IsColor(RED));
    EXPECT_THAT(colorAt(2, 0), IsColor(BLACK));
}

TEST_F(GpuDrawing, ALayerDrawsLaterWithTheOwnersStateAndItsOwnFilter)
{
    const auto owner = root->addChild(create<Sprite>());
    owner->setX(10);
    owner->setAlpha(0.5);
    owner->setMask(Rectangle{0, 0, 5, 10});
    const auto label = addQuad({0, 0, 10, 10}, RED, owner);
    // Added after the owner, so it would cover the label if the label were drawn in its own place.
    addQuad({0, 0, 30, 30}, BLUE);
    const auto layer = root->addChild(create<RenderLayer>("labels"));
    // The label is now drawn when the layer's turn comes, above the blue, but still with its
    // owner's position, alpha and mask: half red over blue at 12, nothing at 17, past the mask's
    // end.
    label->setRenderLayer(layer);
    EXPECT_THAT(colorAt(12, 5), IsColor(0x800080));
    EXPECT_THAT(colorAt(17, 5), IsColor(BLUE));

    // The filter reaches the label and not the blue below. Red turns to grey 76, then to 46 by the
    // tint, and at half alpha adds 23, or 0x17, to each channel of the half-covered blue.
    layer->setFilter(ColorMatrix::saturation(-1).then(ColorMatrix::tint(BLACK, 0.4)));
    EXPECT_THAT(colorAt(12, 5), IsColor(0x171797));
    owner->setVisible(false);
    EXPECT_THAT(colorAt(12, 5), IsColor(BLUE));

    // Adding the owner again moves it behind the layer in the child order. The label is then drawn
    // in its place, and without the layer's filter.
    root->addChild(owner)->setVisible(true);
    EXPECT_THAT(colorAt(12, 5), IsColor(0x800080)) << "after its layer, it is drawn in place";
    layer->setVisible(false);
    EXPECT_THAT(colorAt(12, 5), IsColor(BLUE));
}

/// Takes the group that holds it out of the tree as it is drawn, as a text's listeners may.
class LeavesAsItIsDrawn : public Quad {
public:
    LeavesAsItIsDrawn() : Quad(10, 10, RED) {}

    void render(Painter& painter) override
    {
        // Draws first and leaves afterwards, so its own pixels are in the picture of this frame.
        Quad::render(painter);
        if (parent())
            parent()->removeFromParent();
    }
};

TEST_F(GpuDrawing, WhatADrawingTakesOutOfTheTreeLivesUntilTheDrawingEnds)
{
    Weak<Sprite> group;
    {
        const auto held = root->addChild(create<Sprite>());
        held->addChild(create<LeavesAsItIsDrawn>());
        addQuad({10, 0, 10, 10}, GREEN, held);
        group = held;
    }

    const BitmapData picture = screenshot();
    EXPECT_FALSE(group) << "it goes once the drawing has ended";
    EXPECT_THAT(picture.getPixel32(5, 5) & 0xFFFFFF, IsColor(RED));
    EXPECT_THAT(picture.getPixel32(15, 5) & 0xFFFFFF, IsColor(GREEN)) << "the group's drawing went on";
    // In the next frame the group is out of the tree and draws nothing.
    EXPECT_THAT(colorAt(5, 5), IsColor(BLACK));
}

TEST_F(GpuDrawing, OneAtlasMakesOneDrawCallAndALayerGathersWhatIsInterleaved)
{
    const auto pictures = redAndBlue();
    const auto letters = redAndBlue();
    const auto layer = create<RenderLayer>();
    std::vector<Ref<Image>> labels;
    // Pictures and labels take turns at the same spot, each covering the one before, so none may
    // be moved to another's run: 20 calls. The differing alphas split nothing.
    for (double x = 0; x < 10; ++x) {
        root->addChild(create<Image>(Texture::fromTexture(pictures, {x, 0, 4, 4})))->setAlpha(1 - x / 20);
        labels.push_back(root->addChild(create<Image>(letters)));
    }
    root->addChild(layer);
    EXPECT_EQ(drawCallsOfAFrame(), 20);
    // Put into the layer at the end, the ten labels follow one another, and so do the ten
    // pictures.
    for (const auto& label : labels)
        label->setRenderLayer(layer);
    EXPECT_EQ(drawCallsOfAFrame(), 2);
}

TEST_F(GpuDrawing, WhatNothingCoversSharesADrawCallAcrossPicturesAndRecolourings)
{
    const auto pictures = redAndBlue();
    const auto green = Texture::fromBitmapData(BitmapData(16, 16, OPAQUE | GREEN));
    for (int i = 0; i < 4; ++i)
        root->addChild(create<Image>(i % 2 ? green : pictures))->setX(17 * i);
    addQuad({0, 20, 8, 8}, RED)->setFilter(ColorMatrix::fromTransform({.redMultiplier = 0, .blueOffset = 255}));
    addQuad({10, 20, 8, 8}, RED);
    addQuad({20, 20, 8, 8}, RED)->setFilter(ColorMatrix::fromTransform({.redMultiplier = 0, .greenOffset = 255}));
    // One call for each of the two textures and one for the plain quads, whose different filters
    // do not part them.
    EXPECT_EQ(drawCallsOfAFrame(), 3);
    EXPECT_THAT(colorAt(4, 4), IsColor(RED));
    EXPECT_THAT(colorAt(20, 4), IsColor(GREEN));
    EXPECT_THAT(colorAt(46, 4), IsColor(BLUE));
    EXPECT_THAT(colorAt(4, 24), IsColor(BLUE));
    EXPECT_THAT(colorAt(14, 24), IsColor(RED));
    EXPECT_THAT(colorAt(24, 24), IsColor(GREEN));

    // On the green picture, a red one drawn after it keeps its turn.
    root->addChild(create<Image>(pictures))->setX(24);
    EXPECT_EQ(drawCallsOfAFrame(), 4);
    EXPECT_THAT(colorAt(20, 4), IsColor(GREEN));
    EXPECT_THAT(colorAt(28, 4), IsColor(RED));
    EXPECT_THAT(colorAt(36, 4), IsColor(BLUE));
}

TEST_F(GpuDrawing, ARowOfFramedPicturesTakesThreeDrawCallsHoweverLongAndKeepsEachPieceInItsTurn)
{
    // Each card: a red background from the sheet, a green picture on it, and a blue corner of the sheet over the
    // picture's own corner. A card's pieces overlap; two cards do not.
    const auto sheet = redAndBlue();
    const auto green = Texture::fromBitmapData(BitmapData(16, 16, OPAQUE | GREEN));
    for (int card = 0; card < 3; ++card) {
        // Cards stand 20 apart and are 16 wide.
        const double left = 20.0 * card;
        const auto background = root->addChild(create<Image>(Texture::fromTexture(sheet, {0, 0, 8, 8})));
        background->setX(left);
        background->setScale(2);
        const auto picture = root->addChild(create<Image>(green));
        picture->setX(left + 4);
        picture->setY(4);
        picture->setScale(0.5);
        const auto corner = root->addChild(create<Image>(Texture::fromTexture(sheet, {8, 0, 8, 8})));
        corner->setX(left + 10);
        corner->setY(10);
        corner->setScale(0.5);
    }
    // One run each for backgrounds, pictures and corners. Corners share the backgrounds' sheet but
    // lie on the green picture, so they cannot join that earlier run.
    EXPECT_EQ(drawCallsOfAFrame(), 3);
    for (int card = 0; card < 3; ++card) {
        const int left = 20 * card;
        EXPECT_THAT(colorAt(left + 2, 2), IsColor(RED)) << card;
        EXPECT_THAT(colorAt(left + 7, 7), IsColor(GREEN)) << card;
        EXPECT_THAT(colorAt(left + 11, 11), IsColor(BLUE)) << card;
        // Outside the green, which ends at 12, the corner lies straight on the background and must
        // still be on top.
        EXPECT_THAT(colorAt(left + 13, 13), IsColor(BLUE)) << card;
        EXPECT_THAT(colorAt(left + 2, 14), IsColor(RED)) << card;
    }
}

TEST_F(GpuDrawing, AQuadPassesARunOnlyWhereItCoversNoneOfTheRunsQuadsWhicheverItCovers)
{
    // Six green squares in a row wait between two red ones, and the second red square joins the first one's run
    // unless it lies on a green square: then it is drawn after them, and on top.
    const auto red = Texture::fromBitmapData(BitmapData(16, 16, OPAQUE | RED));
    const auto green = Texture::fromBitmapData(BitmapData(16, 16, OPAQUE | GREEN));
    const auto square = [this](const Ref<Texture>& texture, double x, double y) {
        const auto image = root->addChild(create<Image>(texture));
        image->setPosition(x, y);
        image->setScale(0.5);
    };
    constexpr int GREENS = 6;
    // -1 stands for the case that covers no green square; the others try the first, an inner one
    // and those at the end of the run.
    for (const int covered : {-1, 0, 3, 4, 5}) {
        root->removeChildren();
        square(red, 0, 40);
        for (int i = 0; i < GREENS; ++i)
            square(green, 10.0 * i, 0);
        // The free place, (20, 40), is clear of the first red square as well as of the green row.
        square(red, covered < 0 ? 20 : 10.0 * covered, covered < 0 ? 40 : 0);
        EXPECT_EQ(drawCallsOfAFrame(), covered < 0 ? 2 : 3) << covered;
        for (int i = 0; i < GREENS; ++i)
            EXPECT_THAT(colorAt(10 * i + 4, 4), IsColor(i == covered ? RED : GREEN)) << covered << " " << i;
    }
}

TEST_F(GpuDrawing, AddedPicturesShareTheNormalRunsOfTheWindowAndAddAsBefore)
{
    constexpr std::uint32_t GROUND = 0x204060;
    addQuad({0, 0, 64, 64}, GROUND);
    const auto pictures = redAndBlue();
    // Each over the one before, so that none can pass another.
    const auto added = root->addChild(create<Image>(pictures));
    // The added picture goes to the end between the two plain ones, which fixes the order: plain
    // at 0, added at 8, plain at 20.
    for (const double x : {0, 20}) {
        root->addChild(create<Image>(pictures))->setX(x);
        if (x == 0) {
            root->addChild(added);
            added->setX(8);
            added->setAlpha(0.5);
            added->setBlendMode(BlendMode::Add);
        }
    }
    // One call for the ground, one for the three pictures together in spite of the different blend
    // mode.
    EXPECT_EQ(drawCallsOfAFrame(), 2);
    // The first picture is blue here and the added one puts half red on it. At 18 half blue falls
    // on the ground, 0x60 + 0x80 = 0xE0, and at 22 the last picture covers both.
    EXPECT_THAT(colorAt(10, 4), IsColor(0x8000FF));
    EXPECT_THAT(colorAt(18, 4), IsColor(0x2040E0));
    EXPECT_THAT(colorAt(22, 4), IsColor(RED));

    // A colour matrix keeps colour within alpha, so a recoloured picture adds in a run of its own.
    added->setFilter(ColorMatrix::fromTransform({.greenOffset = 255}));
    // The recoloured picture breaks the run in the middle: ground, first picture, added one, last
    // picture.
    EXPECT_EQ(drawCallsOfAFrame(), 4);
    EXPECT_THAT(colorAt(10, 4), IsColor(0x8080FF));

    // Into a texture, whose alpha counts, it adds as it always has.
    added->setFilter(std::nullopt);
    const auto texture = create<RenderTexture>(32, 32);
    texture->draw(*added);
    // Nothing lies under it here, so the half-transparent red keeps its alpha of 0x80.
    EXPECT_EQ(texture->readPixels().getPixel32(10, 2), 0x80FF0000);
}

TEST_F(GpuDrawing, ADrawCallHoldsSixteenRecolouringsAndTheNextStartsAnother)
{
    constexpr int QUADS = 17;
    const auto blueOf = [](int quad) { return static_cast<std::uint32_t>(15 * quad); };
    for (int quad = 0; quad < QUADS; ++quad)
        addQuad({8.0 * (quad % 8), 8.0 * (quad / 8), 6, 6}, RED)
            ->setFilter(ColorMatrix::fromTransform({.redMultiplier = 0, .blueOffset = 15.0 * quad}));
    EXPECT_EQ(drawCallsOfAFrame(), 2);
    for (int quad = 0; quad < QUADS; ++quad)
        EXPECT_THAT(colorAt(8 * (quad % 8) + 3, 8 * (quad / 8) + 3), IsColor(blueOf(quad))) << quad;
}

TEST_F(GpuDrawing, EachDrawHasItsOwnClipAndTargetSizeWhateverTheDrawBeforeLeftSet)
{
    // The same clip ends one pass and begins the next, whose clearing of the whole target comes between.
    addQuad({0, 0, 40, 40})->setMask(Rectangle{0, 0, 20, 20});
    BitmapData clipped(64, 64, OPAQUE);
    clipped.fillRect({0, 0, 20, 20}, OPAQUE | WHITE);
    EXPECT_EQ(screenshot(), clipped);
    // The second picture is the one that matters: were the clip left set from the first, the
    // clearing would miss the rest of the target.
    EXPECT_EQ(screenshot(), clipped);

    // A texture of half the window's size, drawn into by the same program as a screenshot, and then the window again.
    const auto half = create<RenderTexture>(32, 32);
    half->draw(*create<Quad>(16, 16, RED));
    BitmapData quarter(32, 32, 0);
    quarter.fillRect({0, 0, 16, 16}, OPAQUE | RED);
    EXPECT_EQ(half->readPixels(), quarter);
    // The size set for the 32 by 32 texture must not stay in force for the window.
    EXPECT_EQ(screenshot(), clipped);
}

TEST_F(GpuDrawing, ARenderTextureKeepsItsDrawingsUprightAndOutlivesThem)
{
    const auto texture = create<RenderTexture>(32, 32);
    const auto card = create<Image>(redAndBlue());
    // The layer is not part of what is drawn into the texture, yet the card must appear there at
    // once.
    card->setRenderLayer(root->addChild(create<RenderLayer>()));
    card->setX(2);
    texture->draw(*card);
    // The first drawing stays and this one is added to it, at half alpha.
    texture->draw(*card, Matrix::translation(16, 16), 0.5);
    // The texture holds pixels and not references to the card, so its source may go.
    card->texture()->dispose();
    EXPECT_EQ(texture->readPixels().getPixel32(18, 18), 0x80FF0000);

    root->addChild(create<Image>(texture));
    // The first drawing starts at x = 2 and shows in the top rows, so the texture is not upside
    // down on the stage.
    EXPECT_THAT(colorAt(1, 1), IsColor(BLACK));
    EXPECT_THAT(colorAt(3, 1), IsColor(RED));
    EXPECT_THAT(colorAt(30, 30), IsColor(0x000080));
}

TEST_F(GpuDrawing, APackedPictureLeavesTheDriverAndDrawsAsBeforeOnceUnpackedByTheFrameThatNeedsIt)
{
    const auto texture = create<RenderTexture>(32, 32);
    const auto card = create<Image>(redAndBlue());
    card->setRenderLayer(root->addChild(create<RenderLayer>()));
    texture->draw(*card, Matrix::translation(4, 4), 0.5);
    const auto shown = root->addChild(create<Image>(texture));
    const BitmapData drawn = screenshot();
    // Shows that the driver holds the picture now, so that the zero after packing means something.
    ASSERT_GT(texture->driverBytes(), 0);

    ASSERT_TRUE(texture->packAway());
    EXPECT_TRUE(texture->isPacked());
    EXPECT_EQ(texture->driverBytes(), 0);
    // Nor may the unpacked pixels be kept in memory to be sent again, or packing would save
    // nothing.
    EXPECT_EQ(texture->waitingBytes(), 0);
    EXPECT_FALSE(texture->packAway()) << "packed already";
    // Drawing is what unpacks it, within the same frame, so no frame shows a gap.
    EXPECT_EQ(screenshot(), drawn);
    EXPECT_FALSE(texture->isPacked());

    // Drawn into again once it is back, it keeps what it had.
    ASSERT_TRUE(texture->packAway());
    // Drawing into a packed texture must bring its pixels back first, or (6, 6) would be empty.
    texture->draw(*card, Matrix::translation(20, 0));
    EXPECT_EQ(texture->readPixels().getPixel32(6, 6), 0x80FF0000);
    EXPECT_EQ(texture->readPixels().getPixel32(30, 2), 0xFF0000FF);
}

TEST_F(GpuDrawing, APictureUnpackedAheadIsSentInSpareTimeAndOneNotSentComesBackAsItWas)
{
    runtime::Stage::instance().openWindow("Test");
    // Sending in spare time happens during the runtime's own frames, which is why this case opens
    // a window and runs frames where others take screenshots.
    Renderer::instance().allowWarmUps();
    const auto sent = redAndBlue();
    root->addChild(create<Image>(sent));
    const BitmapData drawn = screenshot();
    ASSERT_TRUE(sent->packAway());
    sent->unpackAhead();
    // The number of frames is bounded, so a picture that is not sent fails the check below and
    // does not hang the test.
    for (int frame = 0; frame < 100 && !sent->isUploaded(); ++frame)
        runtime::runFrame();
    EXPECT_TRUE(sent->isUploaded());
    EXPECT_FALSE(sent->isPacked());
    EXPECT_EQ(screenshot(), drawn);

    // A picture that waits to be sent, of which only a part has been drawn on.
    const auto waiting = Texture::empty(16, 16);
    // Never drawn, so its pixels still wait in memory, and just these 16 have been written.
    waiting->copyPixels(BitmapData(4, 4, OPAQUE | GREEN), {0, 0, 4, 4}, {8, 8});
    ASSERT_TRUE(waiting->packAway());
    EXPECT_EQ(waiting->waitingBytes(), 0);
    BitmapData expected(16, 16);
    expected.fillRect({8, 8, 4, 4}, OPAQUE | GREEN);
    // The pixels not drawn on come back clear, and reading them needs no drawing first.
    EXPECT_EQ(waiting->pixelsIn({0, 0, 16, 16}), expected);

    const auto blank = Texture::empty(16, 16);
    EXPECT_FALSE(blank->packAway()) << "nothing to pack";
    // A disposed texture also answers false and does not throw.
    blank->dispose();
    EXPECT_FALSE(blank->packAway());
}

} // namespace
} // namespace mq::gpu
