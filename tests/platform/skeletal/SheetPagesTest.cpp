#include "platform/skeletal/SheetPages.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "platform/skeletal/Factory.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/StageFixture.h"

#include <random>

namespace mq::skeletal {
namespace {

using gpu::BitmapData;

/// Pixels of every colour and alpha, premultiplied, so that any sampling that reads another pixel or weighs it a step
/// differently shows.
BitmapData noise(int width, int height, std::mt19937& random)
{
    BitmapData picture(width, height);
    for (std::uint32_t& pixel : std::span(picture.pixels(), static_cast<std::size_t>(width) * height)) {
        const std::uint32_t alpha = random() % 256;
        const auto channel = [&] { return random() % (alpha + 1); };
        pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
    return picture;
}

/// An atlas of pictures at even and odd places, two of them of one rectangle, one trimmed and two at its edges;
/// `tall` makes some of them taller. `width` is at least 40, and `height` at least 26 + `tall`.
struct Sheet {
    BitmapData pixels;
    std::vector<AtlasRegion> regions;
};

Sheet sheet(std::mt19937& random, int tall, int width = 40, int height = 30)
{
    return {noise(width, height, random),
            {{"a", 2, 2, 9, 6 + tall},
             {"b", 13, 3, 8, 7},
             {"same as b", 13, 3, 8, 7},
             {"trimmed", 23, 2, 7, 5 + tall, 2, 1, 12, 10},
             {"edge", width - 8, 0, 8, 9},
             {"low", 3, height - 15 - tall, 10, 11 + tall}}};
}

constexpr double SCALE = 0.5;

Rectangle inUnits(int x, int y, int width, int height)
{
    return {x / SCALE, y / SCALE, width / SCALE, height / SCALE};
}

/// The sheet in a texture of its own, as an atlas that shares no page is built.
Ref<gpu::TextureAtlas> ownAtlas(const Sheet& sheet)
{
    const auto atlas = create<gpu::TextureAtlas>(gpu::Texture::fromBitmapData(sheet.pixels, SCALE));
    for (const AtlasRegion& region : sheet.regions) {
        std::optional<Rectangle> frame;
        if (region.isTrimmed())
            frame = inUnits(-region.trimLeft, -region.trimTop, region.fullWidth, region.fullHeight);
        atlas->addRegion(region.name, inUnits(region.x, region.y, region.width, region.height), frame);
    }
    return atlas;
}

std::vector<Ref<gpu::SubTexture>> placed(const Sheet& sheet)
{
    return SheetPages::instance().place(sheet.pixels, sheet.regions,
                                        gpu::Texture::empty(sheet.pixels.width(), sheet.pixels.height(), SCALE));
}

const gpu::RootTexture* pageOf(const gpu::Texture& picture)
{
    return picture.pagePlace() ? picture.pagePlace()->page : nullptr;
}

struct SheetPagesTest : test::StageFixture {
    SheetPagesTest() : StageFixture(160, 160) {}

    /// Each picture of each sheet in turn, the sheets interleaved, turned, scaled by about `scale` and moved by parts
    /// of a pixel; some tinted, some faded, some recoloured. At full size each overlaps the one before.
    void show(const std::vector<std::vector<Ref<gpu::SubTexture>>>& sheets, double scale)
    {
        root->removeChildren();
        int index = 0;
        for (std::size_t picture = 0; picture < sheets.front().size(); ++picture) {
            for (const auto& pictures : sheets) {
                const auto image = root->addChild(create<gpu::Image>(pictures[picture]));
                image->setX(8.31 + index % 6 * 23.17);
                image->setY(6.07 + index / 6 * 19.73);
                image->setScale(scale * (1 + index % 3 * 0.13));
                image->setRotation(index * 0.37);
                if (index % 4 == 1)
                    image->setColor(0xC08040);
                if (index % 5 == 2)
                    image->setAlpha(0.6);
                if (index % 3 == 2)
                    image->setFilter(gpu::ColorMatrix::saturation(-0.7).then(gpu::ColorMatrix::tint(0x2040FF, 0.3)));
                ++index;
            }
        }
    }

    static std::vector<Ref<gpu::SubTexture>> picturesOf(const gpu::TextureAtlas& atlas, const Sheet& sheet)
    {
        std::vector<Ref<gpu::SubTexture>> pictures;
        for (const AtlasRegion& region : sheet.regions)
            pictures.push_back(atlas.getTexture(region.name));
        return pictures;
    }

    static std::int64_t drawCallsOf(BitmapData& picture)
    {
        const std::int64_t before = gpu::Renderer::instance().drawCalls();
        picture = test::screenshot();
        return gpu::Renderer::instance().drawCalls() - before;
    }
};

TEST_F(SheetPagesTest, PicturesOfSeveralAtlasesDrawInOneCallExactlyAsTheirOwnAtlasesDrewThem)
{
    std::mt19937 random(25);
    // Each sheet's pictures are taller than the last's, so that the page grows under the pictures placed before; the
    // sheets' sides are odd and even.
    const std::vector<Sheet> sheets = {sheet(random, 0), sheet(random, 2, 41, 33), sheet(random, 4, 57, 30)};
    std::vector<std::vector<Ref<gpu::SubTexture>>> own;
    std::vector<std::vector<Ref<gpu::SubTexture>>> shared;
    for (const Sheet& each : sheets) {
        own.push_back(picturesOf(*ownAtlas(each), each));
        shared.push_back(placed(each));
    }
    ASSERT_EQ(SheetPages::instance().pages().size(), 1U);
    const gpu::RootTexture* page = SheetPages::instance().pages().front().get();
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (std::size_t picture = 0; picture < own[i].size(); ++picture) {
            const gpu::SubTexture& ownPicture = *own[i][picture];
            const gpu::SubTexture& sharedPicture = *shared[i][picture];
            EXPECT_EQ(pageOf(sharedPicture), page) << i << " " << picture;
            EXPECT_EQ(sharedPicture.width(), ownPicture.width()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.height(), ownPicture.height()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.content(), ownPicture.content()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.rootArea(), ownPicture.rootArea()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.root()->waitingBytes(), 0) << "the atlas's root holds no pixels";
        }
    }
    EXPECT_EQ(shared[0][1]->pagePlace()->x, shared[0][2]->pagePlace()->x) << "one rectangle, one copy";
    EXPECT_EQ(shared[0][1]->pagePlace()->y, shared[0][2]->pagePlace()->y) << "one rectangle, one copy";

    // Full size, and small enough for the first reduced copy.
    for (const double scale : {1.7, 1.0, 0.3}) {
        BitmapData before;
        BitmapData after;
        show(own, scale);
        EXPECT_GE(drawCallsOf(before), 3) << scale;
        show(shared, scale);
        EXPECT_EQ(drawCallsOf(after), 1) << scale;
        EXPECT_TRUE(after == before) << "at " << scale;
    }
}

TEST_F(SheetPagesTest, APageThatHasBeenSentTakesPicturesWhereItHasRoomAndANewPageTakesTheRest)
{
    std::mt19937 random(7);
    const Sheet first = sheet(random, 0);
    const Sheet low = sheet(random, 0);
    const Sheet tall = sheet(random, 16, 40, 45);
    const auto firstOnPage = placed(first);
    show({firstOnPage}, 1);
    test::screenshot();
    const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
    ASSERT_TRUE(page->isUploaded());
    const int height = page->pixelHeight();

    const auto lowOnPage = placed(low);
    const auto tallOnPage = placed(tall);
    EXPECT_EQ(pageOf(*lowOnPage.front()), page.get());
    EXPECT_EQ(pageOf(*tallOnPage[1]), page.get()) << "a short picture of the tall atlas still fits";
    EXPECT_NE(pageOf(*tallOnPage.back()), page.get()) << "its tallest does not";
    EXPECT_EQ(page->pixelHeight(), height);
    EXPECT_EQ(SheetPages::instance().pages().size(), 2U);

    BitmapData before;
    BitmapData after;
    show({picturesOf(*ownAtlas(first), first), picturesOf(*ownAtlas(low), low), picturesOf(*ownAtlas(tall), tall)},
         1.2);
    drawCallsOf(before);
    show({firstOnPage, lowOnPage, tallOnPage}, 1.2);
    drawCallsOf(after);
    EXPECT_TRUE(after == before);
}

TEST_F(SheetPagesTest, APageGoesWithTheLastPictureOnItAndAPictureTooWideForOneKeepsItsAtlas)
{
    std::mt19937 random(3);
    const Sheet one = sheet(random, 0);
    Weak<gpu::RootTexture> page;
    {
        const auto pictures = placed(one);
        page = Weak(SheetPages::instance().pages().front());
    }
    EXPECT_TRUE(SheetPages::instance().pages().empty());
    EXPECT_FALSE(page);

    Sheet wide = sheet(random, 0, SheetPages::PAGE_WIDTH, 30);
    wide.regions.push_back({"wide", 0, 12, SheetPages::PAGE_WIDTH, 3});
    EXPECT_TRUE(placed(wide).empty());
}

/// With a window, so that pages can be sent to the GPU.
struct SharingFactories : test::StageFixture {
    SharingFactories()
    {
        runtime::settings().windowWidth = 200;
        runtime::settings().windowHeight = 300;
        runtime::Stage::instance().openWindow("Test");
    }

    void askForParse(double scale = 1)
    {
        factories.push_back(create<Factory>());
        factories.back()->sharesPages = true;
        factories.back()->scaleForTexture = scale;
        factories.back()->parseData(writeAssetFile(test::sampleAsset()), "sample", {});
    }

    const gpu::RootTexture& pageOf(std::size_t parse) const
    {
        return *factories.at(parse)->getTexture("red")->pagePlace()->page;
    }

    std::vector<Ref<Factory>> factories;
};

TEST_F(SharingFactories, AtlasesParsedTogetherShareAPageThatGoesUpWithTheFirstFrameThatDrawsIt)
{
    askForParse();
    askForParse();
    runtime::runFrame();
    EXPECT_EQ(&pageOf(0), &pageOf(1));
    EXPECT_EQ(SheetPages::instance().pages().size(), 1U);
    const gpu::RootTexture& ownRoot = *factories[0]->getDefaultTextureAtlas()->texture()->root();
    EXPECT_EQ(ownRoot.waitingBytes() + ownRoot.driverBytes(), 0) << "no atlas keeps pixels of its own";
    EXPECT_FALSE(pageOf(0).isUploaded()) << "it waits for a frame with time to spare";

    root->addChild(create<gpu::Image>(factories[1]->getTexture("red")));
    test::screenshot();
    EXPECT_TRUE(pageOf(0).isUploaded());
    askForParse();
    runtime::runFrame();
    EXPECT_EQ(&pageOf(2), &pageOf(0)) << "a page that has been sent takes pictures where it has room";
}

TEST_F(SharingFactories, WaitingPagesAreSentOneACall)
{
    askForParse();
    askForParse(2);
    runtime::runFrame();
    ASSERT_NE(&pageOf(0), &pageOf(1)) << "one page a scale";
    const auto sent = [this] { return int{pageOf(0).isUploaded()} + int{pageOf(1).isUploaded()}; };
    EXPECT_EQ(sent(), 0) << "building sends nothing at once";
    EXPECT_TRUE(SheetPages::instance().hasWaitingPage());

    EXPECT_TRUE(SheetPages::instance().sendWaitingPage());
    EXPECT_EQ(sent(), 1);
    EXPECT_TRUE(SheetPages::instance().hasWaitingPage());
    EXPECT_TRUE(SheetPages::instance().sendWaitingPage());
    EXPECT_EQ(sent(), 2);
    EXPECT_FALSE(SheetPages::instance().hasWaitingPage());
    EXPECT_FALSE(SheetPages::instance().sendWaitingPage());
}

} // namespace
} // namespace mq::skeletal
