/*
 * Compares pictures copied from atlases onto shared pages with the same pictures drawn from
 * textures of their own, pixel for pixel. A random sheet goes two ways: ownAtlas() builds the
 * reference, while placed() and placedWhole() hand it to the SheetPages singleton; show() lays out
 * either set alike, and the screenshots must match. Pages live as long as pictures on them do, so
 * the tests hold the returned references while they need a page and drop them, with the images
 * showing them, where it has to go. Later fixtures open a window, so that pages reach the driver,
 * or go through factories that parse assets.
 */
#include "platform/skeletal/SheetPages.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "platform/skeletal/Factory.h"
#include "tests/support/DriverPixels.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/StageFixture.h"

#include <GLES3/gl3.h>

#include <functional>
#include <random>
#include <set>

namespace mq::skeletal {
namespace {

using gpu::BitmapData;
using test::driversReducedCopies;
using test::levelOf;

/// Pixels of every colour and alpha, premultiplied, so that any sampling that reads another pixel or weighs it a step
/// differently shows.
BitmapData noise(int width, int height, std::mt19937& random)
{
    BitmapData picture(width, height);
    for (std::uint32_t& pixel : std::span(picture.pixels(), static_cast<std::size_t>(width) * height)) {
        // Alpha is drawn first because it bounds the channels: with an alpha of 100 each channel
        // falls in 0 to 100, and with 0 the pixel is 0 throughout. A channel above its alpha would
        // not be a premultiplied colour. Which channel gets which draw is left open by the
        // language, and nothing here rests on it, since both sides of a comparison start from one
        // bitmap.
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
    /// Atlas pixels per unit.
    double scale = 0.5;
    // Sheets of one group may share a page, those of different groups do not. Tests that need two
    // separate pages for like sheets change this before placing.
    std::string group = "troops";
};

// With the default size, "edge" covers columns 32 to 39 from row 0, so it touches the top and the
// right side, and "low" starts at row 15 and ends above row 26. "low" ends four rows above the
// bottom whatever `tall` is, as its start moves up by what its height gains. Regions may overlap
// in the atlas: with `tall` 16 and a height of 46, "a" covers rows 2 to 23 and "low" rows 15 to
// 41, in shared columns.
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

/// The sheet in a texture of its own, as an atlas that shares no page is built.
Ref<gpu::TextureAtlas> ownAtlas(const Sheet& sheet)
{
    // Regions are given in atlas pixels, textures are measured in units, and `scale` is pixels per
    // unit, hence the division. At 0.5 the region "b" of 13, 3, 8, 7 becomes 26, 6, 16, 14.
    const auto inUnits = [scale = sheet.scale](int x, int y, int width, int height) {
        return Rectangle{x / scale, y / scale, width / scale, height / scale};
    };
    const auto atlas = create<gpu::TextureAtlas>(gpu::Texture::fromBitmapData(sheet.pixels, sheet.scale));
    for (const AtlasRegion& region : sheet.regions) {
        std::optional<Rectangle> frame;
        // The frame is given relative to the region, so the cut-off border to the left and above
        // gives it a negative start: a trimLeft of 2 at a scale of 0.5 starts it at -4 units. An
        // untrimmed region passes no frame at all.
        if (region.isTrimmed())
            frame = inUnits(-region.trimLeft, -region.trimTop, region.fullWidth, region.fullHeight);
        atlas->addRegion(region.name, inUnits(region.x, region.y, region.width, region.height), frame);
    }
    return atlas;
}

/// `levelDrawn` as SheetPages::place() takes it.
std::vector<Ref<gpu::SubTexture>> placed(const Sheet& sheet, int levelDrawn = 0)
{
    // The empty texture stands for the atlas: it has the size and scale that the pictures measure
    // themselves by, but no pixels. An empty result means that the sheet was refused as a whole
    // and has to be drawn from its own texture. The result must be kept while its page is needed,
    // as the page goes with the last picture on it.
    return SheetPages::instance().place(sheet.pixels, sheet.regions,
                                        gpu::Texture::empty(sheet.pixels.width(), sheet.pixels.height(), sheet.scale),
                                        sheet.group, levelDrawn);
}

// Copies the atlas as one block instead of piece by piece, so that the page's reduced copies can
// be those of the atlas itself. Like placed(), it gives an empty list when the atlas is refused,
// so callers check that before they take front().
std::vector<Ref<gpu::SubTexture>> placedWhole(const Sheet& sheet)
{
    return SheetPages::instance().placeWhole(
        sheet.pixels, sheet.regions, gpu::Texture::empty(sheet.pixels.width(), sheet.pixels.height(), sheet.scale),
        sheet.group);
}

// Null for a picture that is drawn from its atlas. The pointer does not keep the page alive:
// compare it only while a picture on that page, or a Ref to the page, is still held.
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
        // Also lets go of the pictures shown before. Images hold their textures, and those hold
        // their page, so a page can outlive the vectors of a test until the stage is emptied.
        root->removeChildren();
        int index = 0;
        // The first sheet's count rules the loop, so the list must not be empty and the other
        // sheets need at least as many pictures. Taking one picture of each sheet in turn makes
        // neighbours come from different atlases, which splits the draw calls when each atlas has
        // its own texture.
        for (std::size_t picture = 0; picture < sheets.front().size(); ++picture) {
            for (const auto& pictures : sheets) {
                const auto image = root->addChild(create<gpu::Image>(pictures[picture]));
                // Six to a row: index 8 lands in column 2 of row 1, at 54.65 and 25.80. The
                // fractions put the pixel centres between texture pixels, where a sample shows the
                // weights it was given.
                image->setX(8.31 + index % 6 * 23.17);
                image->setY(6.07 + index / 6 * 19.73);
                image->setScale(scale * (1 + index % 3 * 0.13));
                image->setRotation(index * 0.37);
                // The styles have periods of four, five and three so that they meet in different
                // combinations. Of 18 pictures, number 2 is faded and recoloured, number 5 tinted
                // and recoloured, and number 17 has all three.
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

    // Looks the pictures up by name, in the order of the regions, which is the order placed()
    // returns, so that the same index means the same picture on both sides. Two regions may share
    // a name only if they share their rectangle too. Callers pass an atlas that goes at the end of
    // the statement; the pictures stay usable without it.
    static std::vector<Ref<gpu::SubTexture>> picturesOf(const gpu::TextureAtlas& atlas, const Sheet& sheet)
    {
        std::vector<Ref<gpu::SubTexture>> pictures;
        for (const AtlasRegion& region : sheet.regions)
            pictures.push_back(atlas.getTexture(region.name));
        return pictures;
    }

    static std::int64_t drawCallsOf(BitmapData& picture)
    {
        // The renderer's counter runs on from frame to frame, so the calls of one screenshot are a
        // difference. Callers that care only for the picture ignore the result.
        const std::int64_t before = gpu::Renderer::instance().drawCalls();
        picture = test::screenshot();
        return gpu::Renderer::instance().drawCalls() - before;
    }

    /// That `built` draws at `size` of the sheet's scale as its picture `own` from the atlas's own texture does.
    void expectDrawnAsItsOwn(const Sheet& sheet, const Ref<gpu::SubTexture>& built, const Ref<gpu::SubTexture>& own,
                             double size)
    {
        BitmapData pictures[2];
        // The flag serves as the index too: 0 is the picture from the atlas's own texture, 1 the
        // one under test. The stage is emptied before each, so that both are drawn alone at the
        // same spot.
        for (const bool asBuilt : {false, true}) {
            root->removeChildren();
            const auto image = root->addChild(create<gpu::Image>(asBuilt ? built : own));
            image->setPosition(10.3, 20.6);
            // A picture is 1 / scale units wide for each of its pixels, so this factor leaves
            // `size` screen pixels to an atlas pixel. At a scale of 0.5, a picture of 40 pixels is
            // 80 units wide, and a size of 0.3 shows it at 80 * 0.15 = 12 pixels.
            image->setScale(size * sheet.scale);
            pictures[asBuilt] = test::screenshot();
        }
        EXPECT_TRUE(pictures[1] == pictures[0])
            << sheet.pixels.width() << "x" << sheet.pixels.height() << " at " << size;
    }

    /// That the sheet's pictures placed `onPage` draw at about `scale` as its own atlas's do, in one call.
    void expectDrawnAsTheirOwnAtlas(const Sheet& sheet, const std::vector<Ref<gpu::SubTexture>>& onPage, double scale)
    {
        BitmapData before;
        BitmapData after;
        show({picturesOf(*ownAtlas(sheet), sheet)}, scale);
        drawCallsOf(before);
        show({onPage}, scale);
        // A single call is possible only if the pictures are on one page, so this also fails when
        // a sheet was split between two pages. Sheets that may be split are compared without this
        // count.
        EXPECT_EQ(drawCallsOf(after), 1) << scale;
        EXPECT_TRUE(after == before) << sheet.pixels.width() << " at " << scale;
    }
};

TEST_F(SheetPagesTest, PicturesOfSeveralAtlasesDrawInOneCallExactlyAsTheirOwnAtlasesDrewThem)
{
    std::mt19937 random(25);
    // Each sheet's pictures are taller than the last's, so that the page grows under the pictures placed before; the
    // sheets' sides halve once or twice, and their scales differ, as those of a battle's buildings and troops do.
    std::vector<Sheet> sheets = {sheet(random, 0), sheet(random, 2, 42, 34), sheet(random, 4, 58, 30)};
    // The scales are set before ownAtlas() and placed() read them below. Changing them later would
    // leave the textures built at the old scale.
    sheets[1].scale = 0.66;
    sheets[2].scale = 0.75;
    std::vector<std::vector<Ref<gpu::SubTexture>>> own;
    std::vector<std::vector<Ref<gpu::SubTexture>>> shared;
    for (const Sheet& each : sheets) {
        own.push_back(picturesOf(*ownAtlas(each), each));
        shared.push_back(placed(each));
    }
    ASSERT_EQ(SheetPages::instance().pages().size(), 1U);
    // A plain pointer is enough here, since `shared` holds the pictures, and so the page, to the
    // end of the test.
    const gpu::RootTexture* page = SheetPages::instance().pages().front().get();
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (std::size_t picture = 0; picture < own[i].size(); ++picture) {
            const gpu::SubTexture& ownPicture = *own[i][picture];
            const gpu::SubTexture& sharedPicture = *shared[i][picture];
            // A picture on a page must still report what its atlas would: its size, its content
            // and its area within the atlas. Only the place that its pixels are read from differs,
            // and that is kept apart in pagePlace().
            EXPECT_EQ(pageOf(sharedPicture), page) << i << " " << picture;
            EXPECT_EQ(sharedPicture.width(), ownPicture.width()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.height(), ownPicture.height()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.content(), ownPicture.content()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.rootArea(), ownPicture.rootArea()) << i << " " << picture;
            EXPECT_EQ(sharedPicture.root()->waitingBytes(), 0) << "the atlas's root holds no pixels";
        }
    }
    // A page place is the offset from atlas pixels to page pixels, not the corner of the picture.
    // Two regions of one rectangle with equal offsets therefore read the very same page pixels.
    EXPECT_EQ(shared[0][1]->pagePlace()->x, shared[0][2]->pagePlace()->x) << "one rectangle, one copy";
    EXPECT_EQ(shared[0][1]->pagePlace()->y, shared[0][2]->pagePlace()->y) << "one rectangle, one copy";

    // Full size, and small enough for the first reduced copy.
    for (const double scale : {1.7, 1.0, 0.3}) {
        BitmapData before;
        BitmapData after;
        show(own, scale);
        // Three atlases are three textures, so there are at least three calls, and more where
        // neighbours alternate. Without this check, the single call expected below could come from
        // a layout that draws hardly anything.
        EXPECT_GE(drawCallsOf(before), 3) << scale;
        show(shared, scale);
        EXPECT_EQ(drawCallsOf(after), 1) << scale;
        EXPECT_TRUE(after == before) << "at " << scale;
    }
}

TEST_F(SheetPagesTest, PicturesOfAnotherGroupGoOntoPagesOfTheirOwn)
{
    std::mt19937 random(11);
    Sheet buildings = sheet(random, 0);
    buildings.group = "buildings";
    const auto troopsOnPage = placed(sheet(random, 0));
    const auto buildingsOnPage = placed(buildings);
    // Placed after the other group's page exists, so that choosing simply the newest page would
    // fail: the third sheet has to find its way back to the first page.
    const auto moreTroopsOnPage = placed(sheet(random, 2));
    EXPECT_EQ(SheetPages::instance().pages().size(), 2U);
    EXPECT_NE(pageOf(*buildingsOnPage.front()), pageOf(*troopsOnPage.front()));
    EXPECT_EQ(pageOf(*moreTroopsOnPage.front()), pageOf(*troopsOnPage.front()));
}

TEST_F(SheetPagesTest, AnAtlasDrawnSmallTakesAPageWholeAndItsPicturesSampleAsTheAtlasAtEverySize)
{
    std::mt19937 random(19);
    // 42 halves once evenly, so that the atlas's quarter-size copy is the driver's; 32 twice.
    const Sheet small = sheet(random, 2, 42, 32);
    const Sheet effects = sheet(random, 0);
    const auto smallOnPage = SheetPages::instance().placeWhole(small.pixels, small.regions,
                                                               gpu::Texture::empty(42, 32, small.scale), small.group);
    const auto effectsOnPage = placed(effects);
    ASSERT_EQ(smallOnPage.size(), small.regions.size());
    ASSERT_EQ(SheetPages::instance().pages().size(), 1U);
    EXPECT_EQ(pageOf(*effectsOnPage.front()), pageOf(*smallOnPage.front())) << "the group's pictures go under it";
    // The page is as wide as the atlas, not PAGE_WIDTH. The driver reduces a side of 42 to 21 and
    // then by its own filter for an odd side, and a page of another width would give another
    // second copy.
    EXPECT_EQ(SheetPages::instance().pages().front()->pixelWidth(), 42);

    const auto ownSmall = picturesOf(*ownAtlas(small), small);
    for (const double scale : {1.3, 0.3, 0.15}) {
        BitmapData before;
        BitmapData after;
        // The pictures placed in pieces keep the reduced copies of the whole page, which are not their atlas's.
        if (scale == 1.3)
            show({ownSmall, picturesOf(*ownAtlas(effects), effects)}, scale);
        else
            show({ownSmall}, scale);
        drawCallsOf(before);
        if (scale == 1.3)
            show({smallOnPage, effectsOnPage}, scale);
        else
            show({smallOnPage}, scale);
        EXPECT_EQ(drawCallsOf(after), 1) << scale;
        EXPECT_TRUE(after == before) << "at " << scale;
    }
}

TEST_F(SheetPagesTest, AnAtlasTakesAPageWholeOnlyAsTheFirstOfItsGroupWithCopiesAndOnlyIfItsWidthHalvesOnce)
{
    std::mt19937 random(23);
    // The two refusals come before the group has a page with copies, since such a page is a reason
    // to refuse by itself. Here the sides alone decide: 30 halves to 15, which is odd, while 44
    // and 32 both halve twice.
    EXPECT_TRUE(placedWhole(sheet(random, 0, 42, 30)).empty()) << "its height halves unevenly";
    EXPECT_TRUE(placedWhole(sheet(random, 0, 44, 32)).empty()) << "its pieces look as its own at every size";
    const auto withoutCopies = placed(sheet(random, 0));
    // Held to the end, because the refusal below rests on the group still having this page.
    const auto whole = placedWhole(sheet(random, 0, 42, 32));
    ASSERT_FALSE(whole.empty()) << "a page without copies is no page for pictures drawn small";
    EXPECT_NE(pageOf(*whole.front()), pageOf(*withoutCopies.front()));
    EXPECT_TRUE(placedWhole(sheet(random, 0, 42, 32)).empty()) << "the group has a page with copies";
    EXPECT_EQ(SheetPages::instance().pages().size(), 2U);
}

TEST_F(SheetPagesTest, PicturesDrawnSmallShareThePagesWithCopiesAndTheOthersThoseWithout)
{
    std::mt19937 random(29);
    // The sides match the sizes drawn below: 44 by 30 halves evenly once, enough for level 1, and
    // 48 by 36 twice, as level 2 needs. 40 by 32 halves twice too, although it is placed as not
    // drawn small, because the last case draws it small after all.
    const Sheet large = sheet(random, 2, 40, 32);
    const Sheet half = sheet(random, 0, 44, 30);
    const Sheet quarter = sheet(random, 4, 48, 36);
    const auto largeOnPage = placed(large);
    const auto halfOnPage = placed(half, 1);
    const auto quarterOnPage = placed(quarter, 2);
    const auto moreOnPage = placed(sheet(random, 0));
    // The four sheets are placed before anything is drawn, so that the choice of page follows from
    // the level given alone and not from a page having been sent.
    const gpu::RootTexture* without = pageOf(*largeOnPage.front());
    const gpu::RootTexture* with = pageOf(*halfOnPage.front());
    EXPECT_NE(with, without);
    EXPECT_EQ(pageOf(*quarterOnPage.front()), with);
    EXPECT_EQ(pageOf(*moreOnPage.front()), without);
    ASSERT_EQ(SheetPages::instance().pages().size(), 2U);

    // Holds references to the sheets and pictures above, which therefore have to outlive the
    // array.
    struct Case {
        const Sheet& sheet;
        const std::vector<Ref<gpu::SubTexture>>& onPage;
        double scale;
    };
    // The last, drawn small after all, makes its page's copies then.
    const Case cases[] = {
        {half, halfOnPage, 0.3}, {quarter, quarterOnPage, 0.15}, {large, largeOnPage, 1.2}, {large, largeOnPage, 0.15}};
    for (const Case& each : cases) {
        expectDrawnAsTheirOwnAtlas(each.sheet, each.onPage, each.scale);
        // The check has to fall between the third case and the fourth. By then both pages have
        // been drawn and so sent, while the fourth case, drawing `large` at 0.15, is the one that
        // gives the second page its copies.
        if (&each == &cases[2]) {
            EXPECT_EQ(with->storedLevels(), gpu::RootTexture::LAST_REDUCED_LEVEL) << "sent with its copies";
            EXPECT_EQ(without->storedLevels(), 0) << "sent without";
        }
    }
}

TEST_F(SheetPagesTest, PicturesNotDrawnSmallJoinAPageWithCopiesWhileTheGroupHasNoneWithout)
{
    std::mt19937 random(37);
    const auto whole = placedWhole(sheet(random, 2, 42, 32));
    // Placed at level 0, which would choose a page without copies if the group had one. The atlas
    // above made the group's first page, so there is none, and the 40 pixel wide sheet's pieces go
    // under it.
    const auto under = placed(sheet(random, 0));
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(pageOf(*under.front()), pageOf(*whole.front())) << "one page, one texture to draw the group from";
    EXPECT_EQ(SheetPages::instance().pages().size(), 1U);
}

TEST_F(SheetPagesTest, PicturesNotDrawnSmallFillTheRoomBesideTheFirstAtlasDrawnSmallAndGoOntoAPageWithoutCopiesBeyond)
{
    std::mt19937 random(41);
    const Sheet small = sheet(random, 0, 40, 32);
    const Sheet low = sheet(random, 0, 44, 32);
    // Its tallest pictures are taller than the first atlas's page, its others as low as the first's.
    const Sheet tall = sheet(random, 40, 48, 80);
    const Sheet smallToo = sheet(random, 40, 48, 80);
    const auto smallOnPage = placed(small, 2);
    ASSERT_FALSE(smallOnPage.empty());
    const gpu::RootTexture* with = pageOf(*smallOnPage.front());
    // Taken before the other sheets come, to tell rows that the page already had from rows added
    // for them. The page has not been sent yet, so it could still grow, and the check below shows
    // that it does not for `low`.
    const int height = with->pixelHeight();
    const auto lowOnPage = placed(low);
    const auto tallOnPage = placed(tall);
    for (const auto& picture : lowOnPage)
        EXPECT_EQ(pageOf(*picture), with) << "beside the first, in rows that its page holds anyway";
    EXPECT_EQ(with->pixelHeight(), height) << "grown for none of them";
    // `tall` also has low pictures that could have stood beside the first atlas. They are expected
    // with the tall ones all the same, so that the sheet is on one page and draws in one call
    // below.
    const gpu::RootTexture* without = pageOf(*tallOnPage.front());
    EXPECT_NE(without, with);
    EXPECT_TRUE(std::ranges::all_of(tallOnPage, [&](const auto& picture) { return pageOf(*picture) == without; }))
        << "once a page without copies is made, where it has room";
    const int heightWithout = without->pixelHeight();
    // Placed at level 1, so it has to make the page with copies taller even though the other page
    // has room. Both heights are compared afterwards to show which page took it.
    const auto smallTooOnPage = placed(smallToo, 1);
    EXPECT_TRUE(std::ranges::all_of(smallTooOnPage, [&](const auto& picture) { return pageOf(*picture) == with; }))
        << "never onto the page without copies, which has room for it";
    EXPECT_GT(with->pixelHeight(), height);
    EXPECT_EQ(without->pixelHeight(), heightWithout);
    ASSERT_EQ(SheetPages::instance().pages().size(), 2U);

    // show() multiplies the scale by 1, 1.13 or 1.26, and a sheet at 0.5 has two units to a pixel.
    // So 0.15 shows 0.3 to 0.378 screen pixels to an atlas pixel, while 0.7 shows 1.4 to 1.764:
    // the pictures on the page without copies are enlarged, and nothing asks for its copies.
    expectDrawnAsTheirOwnAtlas(small, smallOnPage, 0.15);
    expectDrawnAsTheirOwnAtlas(smallToo, smallTooOnPage, 0.3);
    expectDrawnAsTheirOwnAtlas(low, lowOnPage, 1.2);
    expectDrawnAsTheirOwnAtlas(tall, tallOnPage, 0.7);
    EXPECT_EQ(with->storedLevels(), gpu::RootTexture::LAST_REDUCED_LEVEL);
    EXPECT_EQ(without->storedLevels(), 0) << "nothing on it is drawn small";
}

// Relies on a page that has been sent keeping its height. Rounded out to blocks of four and
// without margins, the tallest piece of `first` has 16 rows, "b" of the tall sheet 12 and its
// "low" 32, so the first two kinds fit in the rows that are there and the last does not.
TEST_F(SheetPagesTest, APageThatHasBeenSentTakesPicturesWhereItHasRoomAndANewPageTakesTheRest)
{
    std::mt19937 random(7);
    const Sheet first = sheet(random, 0);
    const Sheet low = sheet(random, 0);
    const Sheet tall = sheet(random, 16, 40, 46);
    const auto firstOnPage = placed(first);
    show({firstOnPage}, 1);
    test::screenshot();
    // A Ref, so that the page can be compared by address to the end without another page turning
    // up at the same address.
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
    // The tall sheet's pictures come from two pages here, so only the pixels are compared and not
    // the number of calls.
    show({picturesOf(*ownAtlas(first), first), picturesOf(*ownAtlas(low), low), picturesOf(*ownAtlas(tall), tall)},
         1.2);
    drawCallsOf(before);
    show({firstOnPage, lowOnPage, tallOnPage}, 1.2);
    drawCallsOf(after);
    EXPECT_TRUE(after == before);
}

TEST_F(SheetPagesTest, PicturesThatLeaveASentPageLeaveTheirRoomToTheNextWhichDrawExactlyAsTheirOwnAtlases)
{
    std::mt19937 random(11);
    // One picture as wide as the page takes its margin, above the pictures of another atlas.
    constexpr int WIDE = SheetPages::PAGE_WIDTH - 2 * SheetPages::MARGIN;
    const auto wide = [&random](int height) {
        return Sheet{noise(WIDE, height, random), {{"all", 0, 0, WIDE, height}}};
    };
    const Sheet first = wide(40);
    const Sheet stays = sheet(random, 0);
    const Sheet next = wide(40);
    auto firstOnPage = placed(first);
    auto staysOnPage = placed(stays);
    show({firstOnPage}, 1);
    test::screenshot();
    const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
    ASSERT_TRUE(page->isUploaded());
    const int height = page->pixelHeight();
    // Copied rather than pointed to, because the pictures that own the place are let go before it
    // is compared.
    const gpu::Texture::PagePlace firstsPlace = *firstOnPage.front()->pagePlace();

    // The pictures placed here are temporaries and go at the end of the statement, and the page
    // made for them goes too. So when `next` is placed below, that page is not there to take it.
    ASSERT_TRUE(pageOf(*placed(wide(40)).front()) != page.get()) << "no room for it while the first is on the page";
    // The regions tell the size of each piece and the pictures where it lies, so the pictures must
    // still be held when their room is given back. Dropping them first would leave nothing to read
    // the places from.
    SheetPages::instance().takeBackRoomOf(first.regions, firstOnPage);
    firstOnPage.clear();
    const auto nextOnPage = placed(next);
    ASSERT_EQ(pageOf(*nextOnPage.front()), page.get());
    // Both sheets have their one region at 0, 0, so equal offsets mean the same spot on the page.
    EXPECT_EQ(nextOnPage.front()->pagePlace()->x, firstsPlace.x);
    EXPECT_EQ(nextOnPage.front()->pagePlace()->y, firstsPlace.y);
    EXPECT_EQ(page->pixelHeight(), height);

    const auto expectDrawnAsTheirAtlas = [this](const Sheet& sheet, const std::vector<Ref<gpu::SubTexture>>& onPage) {
        BitmapData before;
        BitmapData after;
        show({picturesOf(*ownAtlas(sheet), sheet)}, 1.2);
        drawCallsOf(before);
        show({onPage}, 1.2);
        drawCallsOf(after);
        EXPECT_TRUE(after == before);
    };
    expectDrawnAsTheirAtlas(stays, staysOnPage);
    expectDrawnAsTheirAtlas(next, nextOnPage);

    // Once all have left, the rooms join and the page takes a picture as large as itself.
    SheetPages::instance().takeBackRoomOf(stays.regions, staysOnPage);
    SheetPages::instance().takeBackRoomOf(next.regions, nextOnPage);
    // Two margins less than the page's height, so that with them the piece takes every row. It
    // fits only if the rooms of `stays` and `next` have been joined into one; as separate rooms,
    // none is large enough.
    const Sheet whole = wide(height - 2 * SheetPages::MARGIN);
    const auto wholeOnPage = placed(whole);
    EXPECT_EQ(pageOf(*wholeOnPage.front()), page.get());
    // These pictures still name places whose room now belongs to the new one, so they are dropped
    // without being drawn again.
    staysOnPage.clear();
    expectDrawnAsTheirAtlas(whole, wholeOnPage);
}

/// Where a placed picture lies on its page with its margin, in the page's pixels, and where that margin starts in its
/// atlas: a picture's piece runs from a multiple of four, a margin wide on every side.
struct PieceOnPage {
    // Not owned: valid while the picture that the piece was worked out from stays on its page.
    gpu::RootTexture* page;
    int x;
    int y;
    int width;
    int height;
    // Negative where the margin runs past the atlas: a region that starts in column 0 to 3 has its
    // margin start at -MARGIN. Loops over atlas pixels have to skip that part.
    int atlasLeft;
    int atlasTop;
};

PieceOnPage pieceOnPage(const AtlasRegion& region, const gpu::Texture& picture)
{
    // Rounds outwards to blocks of four and adds a margin at either end. For a start of 13 and a
    // length of 8, the block starts at 12 and ends at (13 + 8 + 3) / 4 * 4 = 24, so the piece
    // starts at 12 - MARGIN and is 12 + 2 * MARGIN long. This repeats the rule by which SheetPages
    // cuts its pieces; if that changes and this does not, the tests look at the wrong pixels.
    const auto withMargin = [](int start, int length) {
        const int from = start / 4 * 4 - SheetPages::MARGIN;
        return std::pair(from, (start + length + 3) / 4 * 4 + SheetPages::MARGIN - from);
    };
    const auto [left, width] = withMargin(region.x, region.width);
    const auto [top, height] = withMargin(region.y, region.height);
    // The picture must be on a page, since the place is read without a check. Adding its offset to
    // the piece's start in the atlas gives the start on the page, even when the start in the atlas
    // is negative.
    const gpu::Texture::PagePlace& place = *picture.pagePlace();
    return {place.page, place.x + left, place.y + top, width, height, left, top};
}

TEST_F(SheetPagesTest, PiecesOfOneAtlasAtTheSameSpotOfTwoPagesBothGiveTheirRoomBack)
{
    std::mt19937 random(31);
    constexpr int WIDE = SheetPages::PAGE_WIDTH - 2 * SheetPages::MARGIN;
    Sheet first{noise(WIDE, 40, random), {{"all", 0, 0, WIDE, 40}}};
    const Sheet stays = sheet(random, 0);
    auto firstOnPage = placed(first);
    const auto staysOnPage = placed(stays);
    show({firstOnPage}, 1);
    test::screenshot();
    const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
    ASSERT_TRUE(page->isUploaded());
    // The room that it leaves stays a room, beside the other's pictures, on a page too low for two rows of the pieces.
    SheetPages::instance().takeBackRoomOf(first.regions, firstOnPage);
    firstOnPage.clear();

    // Two pieces of one size: the first takes the room on the page, the second the top left of a page of its own.
    const Sheet twins{noise(2404, 40, random), {{"left", 0, 0, 1200, 40}, {"right", 1204, 0, 1200, 40}}};
    auto twinsOnPage = placed(twins);
    ASSERT_EQ(pageOf(*twinsOnPage[0]), page.get());
    // Keeps the second page alive when its only picture is dropped below. Otherwise the page would
    // go, and placing the twins again could not show whether its room had been given back.
    const Ref<gpu::RootTexture> second(twinsOnPage[1]->pagePlace()->page);
    ASSERT_NE(second.get(), page.get());
    const PieceOnPage firstTwin = pieceOnPage(twins.regions[0], *twinsOnPage[0]);
    const PieceOnPage secondTwin = pieceOnPage(twins.regions[1], *twinsOnPage[1]);
    // Makes sure that the case is the one wanted: one atlas with two pieces whose coordinates
    // agree and whose pages differ. Telling pieces apart by coordinates alone would take one of
    // them for a duplicate and give back a single room.
    ASSERT_EQ(firstTwin.x, secondTwin.x);
    ASSERT_EQ(firstTwin.y, secondTwin.y);
    const int secondsHeight = second->pixelHeight();

    SheetPages::instance().takeBackRoomOf(twins.regions, twinsOnPage);
    twinsOnPage.clear();
    const auto againOnPage = placed(twins);
    ASSERT_EQ(pageOf(*againOnPage[1]), second.get());
    const PieceOnPage again = pieceOnPage(twins.regions[1], *againOnPage[1]);
    EXPECT_EQ(again.x, secondTwin.x);
    EXPECT_EQ(again.y, secondTwin.y) << "its room was lost";
    EXPECT_EQ(second->pixelHeight(), secondsHeight);
}

TEST_F(SheetPagesTest, APageGoesAtOnceWithTheLastPictureOnItAndAPictureTooWideForOneKeepsItsAtlas)
{
    std::mt19937 random(3);
    const Sheet one = sheet(random, 0);
    // Watches the page without keeping it alive, unlike the Ref that other tests hold.
    Weak<gpu::RootTexture> page;
    {
        const auto pictures = placed(one);
        page = Weak(SheetPages::instance().pages().front());
        {
            const auto others = placed(sheet(random, 0));
            ASSERT_EQ(pageOf(*others.front()), page.get());
        }
        EXPECT_TRUE(page) << "the first atlas's pictures still show it";
    }
    // Nothing has placed pictures or asked for the pages since: its memory is free all the same.
    EXPECT_FALSE(page);
    EXPECT_TRUE(SheetPages::instance().pages().empty());

    Sheet wide = sheet(random, 0, SheetPages::PAGE_WIDTH, 30);
    // As wide as a page before its margins are added, so it cannot fit. The sheet's other regions
    // could, yet the result is empty: a sheet is placed with all its pictures or not at all.
    wide.regions.push_back({"wide", 0, 12, SheetPages::PAGE_WIDTH, 3});
    EXPECT_TRUE(placed(wide).empty());
}

/// How a picture is drawn, to compare the page with its atlas.
struct Drawing {
    const char* what;
    /// Of the picture's pixels on the screen.
    double size;
    double rotation;
    // Changes the image after it has been placed, scaled and turned; empty for a plain drawing.
    std::function<void(gpu::Image&)> style;
};

TEST_F(SheetPagesTest, APictureAtTheEdgeOfItsAtlasLooksAsFromItsAtlasAtEverySizeAndInEveryStyle)
{
    std::mt19937 random(99);
    // Sides that halve evenly twice, a power of two and not, and pictures that touch the atlas's edges, where sampling
    // the atlas repeats its edge pixels and the page has its margin.
    const std::vector<Sheet> sheets = {
        {noise(4, 8, random), {{"whole", 0, 0, 4, 8}, {"pixel", 3, 7, 1, 1}}},
        {noise(64, 64, random), {{"whole", 0, 0, 64, 64}, {"inside", 3, 5, 37, 41}}},
        {noise(44, 52, random), {{"whole", 0, 0, 44, 52}, {"inside", 2, 6, 31, 35}}},
        {noise(SheetPages::PAGE_WIDTH, 36, random),
         {{"right", SheetPages::PAGE_WIDTH - 29, 3, 29, 33}, {"left", 0, 0, 30, 36}}},
    };
    const auto tinted = [](gpu::Image& image) { image.setColor(0xC08040); };
    const auto recoloured = [](gpu::Image& image) { image.setFilter(gpu::ColorMatrix::saturation(-0.7)); };
    const auto added = [](gpu::Image& image) { image.setBlendMode(gpu::BlendMode::Add); };
    const auto masked = [](gpu::Image& image) { image.setMask(Rectangle{3.3, 2.7, 10.2, 13.9}); };
    const auto faded = [](gpu::Image& image) { image.setAlpha(0.55); };
    const Drawing drawings[] = {
        {"as it is", 1, 0, {}},       {"turned", 1, 0.3, {}},
        {"three times", 3, 0.1, {}},  {"eight times", 8, 0.2, {}},
        {"below 0.4", 0.36, 0, {}},   {"half", 0.3, 0.5, {}},
        {"quarter", 0.18, 0, {}},     {"below quarter", 0.12, 0.4, {}},
        {"tinted", 1.3, 0.1, tinted}, {"recoloured small", 0.3, 0.2, recoloured},
        {"added", 1.1, 0.1, added},   {"added small", 0.17, 0.2, added},
        {"masked", 1.5, 0.2, masked}, {"faded small", 0.15, 0.3, faded},
    };
    for (const Sheet& each : sheets) {
        const auto own = picturesOf(*ownAtlas(each), each);
        const auto shared = placed(each);
        ASSERT_EQ(shared.size(), own.size());
        for (const Drawing& drawing : drawings) {
            for (std::size_t picture = 0; picture < own.size(); ++picture) {
                BitmapData pictures[2];
                for (const bool onPage : {false, true}) {
                    root->removeChildren();
                    // An opaque ground under the pictures, so that the added, faded and half
                    // transparent ones have something to mix with.
                    addQuad({0, 0, 160, 160}, 0x336699);
                    const Ref<gpu::SubTexture>& texture = onPage ? shared[picture] : own[picture];
                    // Tiny pictures are shown larger, so that they cover enough of the screen.
                    const double enlarged = std::max(texture->width(), texture->height()) * each.scale < 10 ? 15 : 1;
                    // The three copies differ in size by 7 percent each and lie at different parts
                    // of a pixel. The first is not turned, as its angle is multiplied by 0, so
                    // upright and turned sampling are both covered.
                    for (int copy = 0; copy < 3; ++copy) {
                        const auto image = root->addChild(create<gpu::Image>(texture));
                        image->setPosition(20.37 + copy * 41.13, 30.61 + copy * 27.7);
                        image->setScale(drawing.size * each.scale * enlarged * (1 + copy * 0.07));
                        image->setRotation(drawing.rotation * copy);
                        // Calling an empty std::function throws, so the plain drawings are let
                        // through here.
                        if (drawing.style)
                            drawing.style(*image);
                    }
                    pictures[onPage] = test::screenshot();
                }
                EXPECT_TRUE(pictures[1] == pictures[0]) << each.pixels.width() << "x" << each.pixels.height() << " "
                                                        << each.regions[picture].name << " " << drawing.what;
            }
        }
    }
}

TEST_F(SheetPagesTest, AnAtlasWithAnOddSideLooksAsBeforeWhenDrawnSmall)
{
    std::mt19937 random(11);
    // The driver makes the reduced copies of a side that does not halve evenly, by a filter of its own, which those of
    // a page, made by whole blocks, do not repeat.
    const std::vector<Sheet> odd = {
        {noise(44, 47, random), {{"inside", 5, 6, 31, 33}}},
        {noise(45, 44, random), {{"whole", 0, 0, 45, 44}}},
        {noise(2041, 36, random), {{"right", 2041 - 29, 3, 29, 33}}},
    };
    for (const Sheet& each : odd) {
        const std::string& name = each.regions.front().name;
        const Ref<gpu::SubTexture> own = ownAtlas(each)->getTexture(name);
        // As a factory builds it: from the pages, or else with an atlas of its own.
        const auto onPages = placed(each);
        // Either way is accepted, since the test is about the look and not about where the pixels
        // come from. Comparing the fallback is still a true comparison, as it is a second atlas
        // with a texture of its own.
        const Ref<gpu::SubTexture> built = onPages.empty() ? ownAtlas(each)->getTexture(name) : onPages.front();
        for (const double size : {0.3, 0.15})
            expectDrawnAsItsOwn(each, built, own, size);
    }
}

TEST_F(SheetPagesTest, AnAtlasWhoseSideHalvesOnlyOnceLooksAsBeforeAtEverySizeItIsKnownToBeDrawnAt)
{
    std::mt19937 random(17);
    // Sides as the content builder makes them, even but not multiples of four: the driver makes the second reduced
    // copy of such a side, at its own size and by its own filter.
    const std::vector<Sheet> sheets = {
        {noise(46, 52, random), {{"whole", 0, 0, 46, 52}}},
        {noise(790, 838, random), {{"far", 790 - 40, 838 - 40, 38, 38}}},
        {noise(44, 50, random), {{"inside", 3, 5, 37, 41}}},
    };
    for (const Sheet& each : sheets) {
        const std::string& name = each.regions.front().name;
        const Ref<gpu::SubTexture> own = ownAtlas(each)->getTexture(name);
        // Pairs the level announced to place() with a size that is drawn accordingly. At level 1
        // the first reduced copy is enough, and the sides halve once: 46 to 23, 790 to 395, 50 to
        // 25. Level 2 would need those odd sides halved evenly again, so the sheet is refused and
        // the atlas kept.
        for (const auto& [level, size] : {std::pair(1, 0.3), std::pair(2, 0.15)}) {
            // As a factory builds it: from the pages, or else with an atlas of its own.
            const auto onPages = placed(each, level);
            EXPECT_EQ(onPages.empty(), level == 2);
            const Ref<gpu::SubTexture> built = onPages.empty() ? ownAtlas(each)->getTexture(name) : onPages.front();
            expectDrawnAsItsOwn(each, built, own, size);
        }
    }
}

TEST_F(SheetPagesTest, PicturesDrawnAtAQuarterOfTheirSizeStayOffAWholeAtlassPageWhoseWidthHalvesOnlyOnce)
{
    std::mt19937 random(61);
    // Wide enough for the other atlases' pictures to go under it.
    const auto whole = placedWhole({noise(202, 32, random), {{"whole", 0, 0, 202, 32}}});
    const Sheet quarter = {noise(120, 64, random), {{"whole", 0, 0, 120, 64}}};
    const auto half = placed(sheet(random, 0), 1);
    const auto quarterOnPage = placed(quarter, 2);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(pageOf(*half.front()), pageOf(*whole.front()));
    EXPECT_NE(pageOf(*quarterOnPage.front()), pageOf(*whole.front()));

    BitmapData pictures[2];
    for (const bool onPage : {false, true}) {
        root->removeChildren();
        const auto image =
            root->addChild(create<gpu::Image>(onPage ? quarterOnPage.front() : ownAtlas(quarter)->getTexture("whole")));
        image->setPosition(10.3, 20.6);
        image->setScale(0.15 * quarter.scale);
        pictures[onPage] = test::screenshot();
    }
    EXPECT_TRUE(pictures[1] == pictures[0]);
}

TEST_F(SheetPagesTest, APictureTallerThanAPageKeepsItsAtlas)
{
    std::mt19937 random(13);
    // The region itself is shorter than MAX_SIZE. What does not fit is its piece, once rounded out
    // to blocks of four and given a margin above and below.
    const Sheet tall = {noise(8, gpu::Texture::MAX_SIZE, random), {{"tall", 0, 2, 8, gpu::Texture::MAX_SIZE - 6}}};
    EXPECT_TRUE(placed(tall).empty());
}

TEST_F(SheetPagesTest, AnAtlasHandedOverGivesBackItsRowsAsItsPiecesAreCopiedWhichHoldItsPixelsAndMarginsWhole)
{
    std::mt19937 random(61);
    // 1024 by 602 pixels, 2.4 MB, which takes memory of its own, a row in each page of memory. The tallest piece lies
    // below others, and its rows are shared by pieces beside and above it; pieces run past the top and the bottom, one
    // of a single row, whose margin is all mirrored back.
    Sheet handed{noise(1024, 602, random),
                 {{"top", 3, 0, 50, 21},
                  {"tallest", 300, 150, 400, 390},
                  {"above it", 10, 97, 200, 60},
                  {"beside it", 720, 260, 100, 30},
                  {"same as top", 3, 0, 50, 21},
                  {"bottom", 600, 575, 90, 27},
                  {"last row", 900, 601, 5, 1},
                  {"whole width", 0, 540, 1024, 40},
                  {"trimmed", 850, 5, 60, 3, 2, 1, 70, 9}}};
    // Copied before the pixels are handed over, to serve as the reference afterwards. Its own
    // group puts it onto another page, so that the two placings do not share pieces.
    Sheet kept = handed;
    kept.group = "kept";
    const std::int64_t wholeBytes = std::int64_t{1024} * 602 * 4;
    ASSERT_EQ(handed.pixels.residentBytes(), wholeBytes);

    const auto fromKept = placed(kept);
    // The rows of `handed` are gone after this call, so from here on its regions may still be read
    // but not its pixels; the comparisons below read `kept`.
    const auto fromHanded = SheetPages::instance().placeGivingBackRows(
        handed.pixels, handed.regions, gpu::Texture::empty(1024, 602, handed.scale), handed.group);
    ASSERT_EQ(fromHanded.size(), handed.regions.size());
    EXPECT_EQ(handed.pixels.residentBytes(), 0) << "every row given back";
    EXPECT_EQ(kept.pixels.residentBytes(), wholeBytes) << "place() leaves the atlas as it was";
    EXPECT_NE(pageOf(*fromHanded.front()), pageOf(*fromKept.front()));
    for (std::size_t i = 0; i < handed.regions.size(); ++i) {
        const PieceOnPage piece = pieceOnPage(handed.regions[i], *fromHanded[i]);
        const PieceOnPage reference = pieceOnPage(kept.regions[i], *fromKept[i]);
        const BitmapData onPage =
            piece.page->pixelsIn({static_cast<double>(piece.x), static_cast<double>(piece.y),
                                  static_cast<double>(piece.width), static_cast<double>(piece.height)});
        // Margins too, mirrored past the atlas's edges, as the atlas kept whole gives them.
        EXPECT_TRUE(onPage == reference.page->pixelsIn(
                                  {static_cast<double>(reference.x), static_cast<double>(reference.y),
                                   static_cast<double>(reference.width), static_cast<double>(reference.height)}))
            << handed.regions[i].name;
        int differing = 0;
        // Compares just the part of the piece that lies inside the atlas. For "top" the piece
        // starts at -MARGIN, so the loop starts MARGIN rows down; for "last row" it stops after
        // atlas row 601, although the piece goes on below. The mirrored rest has been compared
        // with the other page above.
        for (int y = std::max(0, -piece.atlasTop); y < piece.height && piece.atlasTop + y < 602; ++y) {
            for (int x = std::max(0, -piece.atlasLeft); x < piece.width && piece.atlasLeft + x < 1024; ++x)
                differing += onPage.row(y)[x] != kept.pixels.row(piece.atlasTop + y)[piece.atlasLeft + x] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << handed.regions[i].name;
    }
}

TEST_F(SheetPagesTest, AnAtlasWhosePicturesStayOffThePagesKeepsItsRowsWholeThoughHandedOver)
{
    std::mt19937 random(67);
    struct Case {
        const char* what;
        Sheet sheet;
        int levelDrawn;
    };
    // Each large enough to take memory of its own; a piece that fits comes before the one that does not.
    Case cases[] = {
        {"an odd side", {noise(1023, 600, random), {{"a", 8, 8, 100, 100}}}, 0},
        {"a picture taller than a page", {noise(300, 4096, random), {{"a", 0, 0, 9, 9}, {"tall", 0, 2, 300, 4090}}}, 0},
        {"a side that halves once, drawn at a quarter", {noise(1026, 600, random), {{"a", 8, 8, 100, 100}}}, 2},
    };
    for (Case& each : cases) {
        // Taken before the call, so that a row given back or overwritten by mistake shows in the
        // comparison. In the second case the first picture fits, so copying and releasing before
        // the whole sheet has been judged would already have lost its rows.
        const BitmapData copy = each.sheet.pixels;
        const std::int64_t wholeBytes = each.sheet.pixels.residentBytes();
        ASSERT_GE(wholeBytes, std::int64_t{1} << 20) << each.what;
        EXPECT_TRUE(SheetPages::instance()
                        .placeGivingBackRows(each.sheet.pixels, each.sheet.regions,
                                             gpu::Texture::empty(each.sheet.pixels.width(), each.sheet.pixels.height(),
                                                                 each.sheet.scale),
                                             each.sheet.group, each.levelDrawn)
                        .empty())
            << each.what;
        EXPECT_EQ(each.sheet.pixels.residentBytes(), wholeBytes) << each.what;
        EXPECT_TRUE(each.sheet.pixels == copy) << each.what;
    }
}

/// Drawn in the window, as the player sees them, where the tests above read a picture drawn into a texture.
struct SheetPagesInTheWindow : SheetPagesTest {
    SheetPagesInTheWindow()
    {
        // The size is set before the window is opened, as it is read then, and equals the stage's,
        // so that a unit stays one pixel.
        runtime::settings().windowWidth = 160;
        runtime::settings().windowHeight = 160;
        runtime::Stage::instance().openWindow("Test");
    }
};

// Places and removes sheets at random for 150 steps and checks all live pieces after each one. The
// seed is fixed, so a failing step comes again on the next run; another standard library may draw
// other numbers, since the language does not fix how uniform_int_distribution works.
TEST_F(SheetPagesInTheWindow, PicturesPlacedWhereOthersLeftNeitherOverlapNorTouchTheMarginsOfThoseThatStay)
{
    std::mt19937 random(23);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    struct Placed {
        Sheet sheet;
        std::vector<Ref<gpu::SubTexture>> pictures;
    };
    // Each sheet stays with its pictures: its regions are needed to give the room back, and its
    // pixels to check the pieces and to draw the reference.
    std::vector<Placed> live;
    const auto place = [&](int levelDrawn) {
        // Pieces of every shape at every offset from the blocks of four, some of one rectangle, some large.
        const int width = 2 * between(20, 260);
        const int height = 2 * between(20, 160);
        Sheet one{noise(width, height, random), {}};
        const int count = between(1, 12);
        for (int i = 0; i < count; ++i) {
            // The first region may be large and the others are smaller, so that pages hold big
            // rooms and small gaps together. Both ends of the range count, so a region can be a
            // single pixel or fill the atlas.
            const int regionWidth = between(1, std::min(width, i == 0 ? 500 : 160));
            const int regionHeight = between(1, std::min(height, i == 0 ? 300 : 120));
            one.regions.push_back({"r" + std::to_string(i), between(0, width - regionWidth),
                                   between(0, height - regionHeight), regionWidth, regionHeight});
            // About one region in six is listed twice, with its name, which is harmless as both
            // entries mean the same rectangle.
            if (between(0, 5) == 0)
                one.regions.push_back(one.regions.back());
        }
        auto pictures = placed(one, levelDrawn);
        ASSERT_EQ(pictures.size(), one.regions.size());
        live.push_back({std::move(one), std::move(pictures)});
    };
    const auto leave = [&](std::size_t index) {
        // The room is given back while the pictures still have their places, and only then do they
        // leave the page. The other way round, there would be no place left to read.
        SheetPages::instance().takeBackRoomOf(live[index].sheet.regions, live[index].pictures);
        for (const Ref<gpu::SubTexture>& picture : live[index].pictures)
            picture->leavePage();
        // Later entries move down by one, so an index is good for a single call; the loop below
        // draws a new one each time from the size that is left.
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
    };
    // That the pieces of the pictures that stay lie apart on their pages, and hold their atlases' pixels, margins too.
    const auto expectApartAndWhole = [&](int step) {
        std::vector<PieceOnPage> pieces;
        for (const Placed& one : live) {
            // One set for each sheet: equal rectangles of one sheet share a copy and would
            // otherwise count as overlapping, while equal rectangles of two sheets are two pieces
            // and must lie apart.
            std::set<std::array<int, 4>> rectangles;
            for (std::size_t i = 0; i < one.pictures.size(); ++i) {
                const AtlasRegion& region = one.sheet.regions[i];
                ASSERT_TRUE(one.pictures[i]->pagePlace() && pageOf(*one.pictures[i])) << "step " << step;
                if (!rectangles.insert({region.x, region.y, region.width, region.height}).second)
                    continue;
                const PieceOnPage piece = pieceOnPage(region, *one.pictures[i]);
                ASSERT_TRUE(piece.x >= 0 && piece.y >= 0 && piece.x + piece.width <= piece.page->pixelWidth() &&
                            piece.y + piece.height <= piece.page->pixelHeight())
                    << "step " << step;
                for (const PieceOnPage& other : pieces) {
                    // Edges that merely meet are no overlap: a piece over columns 0 to 19 and one
                    // starting at 20 pass, as 20 < 0 + 20 is false. Pieces include their margins,
                    // so this also keeps one picture out of another's margin.
                    ASSERT_FALSE(other.page == piece.page && other.x < piece.x + piece.width &&
                                 piece.x < other.x + other.width && other.y < piece.y + piece.height &&
                                 piece.y < other.y + other.height)
                        << "step " << step << ": " << piece.x << "," << piece.y << " " << piece.width << "x"
                        << piece.height << " over " << other.x << "," << other.y << " " << other.width << "x"
                        << other.height;
                }
                pieces.push_back(piece);
                // Inside the atlas, the piece is the atlas's own, margin too; beyond it, drawing below shows it.
                const BitmapData onPage =
                    piece.page->pixelsIn({static_cast<double>(piece.x), static_cast<double>(piece.y),
                                          static_cast<double>(piece.width), static_cast<double>(piece.height)});
                const BitmapData& atlas = one.sheet.pixels;
                int differing = 0;
                for (int y = std::max(0, -piece.atlasTop); y < piece.height && piece.atlasTop + y < atlas.height();
                     ++y) {
                    for (int x = std::max(0, -piece.atlasLeft); x < piece.width && piece.atlasLeft + x < atlas.width();
                         ++x)
                        differing += onPage.row(y)[x] != atlas.row(piece.atlasTop + y)[piece.atlasLeft + x] ? 1 : 0;
                }
                ASSERT_EQ(differing, 0) << "step " << step << " at " << piece.x << "," << piece.y
                                        << (piece.page->isUploaded() ? " in the driver" : " in main memory");
            }
        }
    };

    for (int step = 0; step < 150; ++step) {
        // Pages go up after a while and again later, and take pictures after that only where they have room.
        if (step == 40 || step == 100) {
            for (const Ref<gpu::RootTexture>& page : SheetPages::instance().pages()) {
                page->upload();
                ASSERT_TRUE(page->isUploaded());
            }
        }
        // Two steps in ten remove sheets before step 40 and five in ten after it. So the pages
        // fill up first, and once they have been sent there are many gaps to reuse.
        if (!live.empty() && between(0, 9) < (step < 40 ? 2 : 5)) {
            // Several at once now and then, as a battle's loading takes those of many units off.
            for (int leaving = between(0, 3) == 0 ? between(2, 4) : 1; leaving > 0 && !live.empty(); --leaving)
                leave(static_cast<std::size_t>(between(0, static_cast<int>(live.size()) - 1)));
        } else {
            place(between(0, 7) == 0 ? 1 : 0);
        }
        expectApartAndWhole(step);
        // A failed ASSERT in a lambda returns from that lambda only. Without this check the test
        // would go on with pages already known to be wrong, and repeat the failure in each later
        // step.
        if (HasFatalFailure())
            return;
    }
    // With nothing left, the comparison below would pass without having compared anything.
    ASSERT_FALSE(live.empty());

    // Those that stay draw as from their own atlases, bit for bit.
    for (const Placed& one : live) {
        BitmapData before;
        BitmapData after;
        show({picturesOf(*ownAtlas(one.sheet), one.sheet)}, 1.2);
        drawCallsOf(before);
        show({one.pictures}, 1.2);
        drawCallsOf(after);
        EXPECT_TRUE(after == before);
    }
}

TEST_F(SheetPagesInTheWindow, APictureOnAPageLooksAsFromItsAtlasAtEverySize)
{
    std::mt19937 random(31);
    const std::vector<Sheet> sheets = {{noise(4, 8, random), {{"pixel", 3, 7, 1, 1}}},
                                       {noise(44, 52, random), {{"whole", 0, 0, 44, 52}, {"inside", 2, 6, 31, 35}}}};
    for (const Sheet& each : sheets) {
        const auto own = picturesOf(*ownAtlas(each), each);
        const auto shared = placed(each);
        for (const double size : {1.0, 8.0, 0.3, 0.18}) {
            for (std::size_t picture = 0; picture < own.size(); ++picture) {
                BitmapData pictures[2];
                for (const bool onPage : {false, true}) {
                    root->removeChildren();
                    const Ref<gpu::SubTexture>& texture = onPage ? shared[picture] : own[picture];
                    const double enlarged = std::max(texture->width(), texture->height()) * each.scale < 10 ? 15 : 1;
                    for (int copy = 0; copy < 3; ++copy) {
                        const auto image = root->addChild(create<gpu::Image>(texture));
                        image->setPosition(20.37 + copy * 41.13, 30.61 + copy * 27.7);
                        image->setScale(size * each.scale * enlarged * (1 + copy * 0.07));
                        image->setRotation(0.3 * copy);
                        if (copy == 2)
                            image->setFilter(gpu::ColorMatrix::saturation(-0.7));
                    }
                    runtime::runFrame();
                    // Read straight from the window after a whole frame, instead of through
                    // test::screenshot().
                    pictures[onPage] = gpu::Renderer::instance().readPixels();
                }
                const std::span pixels(pictures[0].pixels(), static_cast<std::size_t>(160) * 160);
                // Two empty windows would be equal as well, so the reference has to show more than
                // 20 pixels that are not fully transparent.
                EXPECT_GT(std::ranges::count_if(pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; }), 20)
                    << "the window shows the pictures";
                EXPECT_TRUE(pictures[1] == pictures[0]) << each.pixels.width() << "x" << each.pixels.height() << " "
                                                        << each.regions[picture].name << " at " << size;
            }
        }
    }
}

TEST_F(SheetPagesInTheWindow, APageGoesUpWithTheReducedCopiesThatTheDriverWouldMakeOfIt)
{
    std::mt19937 random(41);
    const Sheet one = sheet(random, 3, 60, 44);
    // Level 1 asks for a page with reduced copies, so that they are there when the page is sent.
    const auto pictures = placed(one, 1);
    const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
    int readBack = 0;
    // Counts how often the page has its pixels read back. It is set before the page is sent, so
    // that nothing is missed.
    page->whenFirstReduced(unowned([&readBack] { ++readBack; }));
    ASSERT_TRUE(SheetPages::instance().sendWaitingPage());
    EXPECT_TRUE(page->hasMipmaps()) << "before any drawing needs them";

    BitmapData before;
    BitmapData after;
    show({picturesOf(*ownAtlas(one), one)}, 0.15);
    drawCallsOf(before);
    show({pictures}, 0.15);
    drawCallsOf(after);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(readBack, 0) << "the frame that first draws it small reads nothing back";

    const unsigned name = page->bind(0);
    // The size passed is the full one for each level, and levelOf() gets the level besides. The
    // copies are compared with those that the driver makes from level 0 of the very same texture,
    // read back from it.
    const std::vector<BitmapData> copies = {levelOf(name, 1, page->pixelWidth(), page->pixelHeight()),
                                            levelOf(name, 2, page->pixelWidth(), page->pixelHeight())};
    EXPECT_TRUE(copies == driversReducedCopies(levelOf(name, 0, page->pixelWidth(), page->pixelHeight())));
}

TEST_F(SheetPagesInTheWindow, APageThatGoesLeavesItsStorageToTheNextPageThatFitsInIt)
{
    std::mt19937 random(43);
    unsigned storage = 0;
    int rows = 0;
    {
        const auto pictures = placed(sheet(random, 12, 40, 44), 1);
        const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
        ASSERT_TRUE(SheetPages::instance().sendWaitingPage());
        storage = page->bind(0);
        rows = page->pixelHeight();
    }
    // At once, before anything asks for the pages or places pictures.
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), std::int64_t{SheetPages::PAGE_WIDTH} * rows * 4 * 21 / 16);
    EXPECT_TRUE(SheetPages::instance().pages().empty());

    const Sheet next = sheet(random, 0);
    const auto pictures = placed(next, 1);
    const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
    // The new page has to be lower than the storage, or the growth checked after sending would
    // prove nothing.
    ASSERT_LT(page->pixelHeight(), rows);
    ASSERT_TRUE(SheetPages::instance().sendWaitingPage());
    EXPECT_EQ(page->bind(0), storage);
    EXPECT_EQ(page->pixelHeight(), rows) << "it takes the storage's rows";
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), 0);
    // Nothing of the page before shows through, neither in the picture nor in its reduced copies.
    const auto own = picturesOf(*ownAtlas(next), next);
    for (const double scale : {1.2, 0.3, 0.15}) {
        BitmapData before;
        BitmapData after;
        show({own}, scale);
        drawCallsOf(before);
        show({pictures}, scale);
        drawCallsOf(after);
        EXPECT_TRUE(after == before) << "at " << scale;
    }
    // A page that has been sent takes pictures only where it has room, so this one shows that the
    // rows gained with the storage count as room.
    const auto more = placed(sheet(random, 0), 1);
    EXPECT_EQ(pageOf(*more.front()), page.get()) << "the rows below take pictures";
}

TEST_F(SheetPagesInTheWindow, StorageMadeAheadTakesItsGroupsNextPageWithoutCopiesWhosePicturesGoStraightIntoIt)
{
    constexpr int TALLEST = 4092;
    // Four bytes a pixel and no 21 / 16 as for a page with copies, which is how the tests tell the
    // two kinds of storage apart.
    const std::int64_t pictureBytes = std::int64_t{SheetPages::PAGE_WIDTH} * TALLEST * 4;
    SheetPages::instance().makeStorageAhead("troops");
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), pictureBytes) << "one, without room for reduced copies";

    std::mt19937 random(47);
    Sheet otherGroup = sheet(random, 10, 40, 40);
    otherGroup.group = "effects";
    const auto otherOnPage = placed(otherGroup);
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), pictureBytes) << "not another group's";

    const Sheet troops = sheet(random, 10, 40, 40);
    std::vector<Ref<gpu::SubTexture>> troopsOnPage = placed(troops);
    const gpu::RootTexture* page = pageOf(*troopsOnPage.front());
    EXPECT_TRUE(page->isUploaded()) << "as it is made";
    EXPECT_EQ(page->pixelHeight(), TALLEST);
    EXPECT_EQ(page->storedLevels(), 0);
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), 0);
    const Sheet later = sheet(random, 0);
    std::vector<Ref<gpu::SubTexture>> laterOnPage = placed(later);
    EXPECT_EQ(pageOf(*laterOnPage.front()), page);
    EXPECT_EQ(page->waitingBytes(), 0) << "nothing of it in main memory";
    auto drawnSmallOnPage = placed(sheet(random, 0), 1);
    EXPECT_NE(pageOf(*drawnSmallOnPage.front()), page) << "pictures drawn small go onto a page with copies";

    // Two pages wait at this point: the effects' and the one with copies. The troops' page was
    // sent as it was made and is not among them, so the third call finds nothing.
    EXPECT_TRUE(SheetPages::instance().sendWaitingPage());
    EXPECT_TRUE(SheetPages::instance().sendWaitingPage());
    EXPECT_FALSE(SheetPages::instance().sendWaitingPage()) << "the others waited";
    EXPECT_LT(pageOf(*otherOnPage.front())->pixelHeight(), TALLEST);
    EXPECT_LT(pageOf(*drawnSmallOnPage.front())->pixelHeight(), TALLEST);

    for (const auto& [sheetPlaced, onPage] : {std::pair(&troops, &troopsOnPage), std::pair(&later, &laterOnPage)}) {
        const auto own = picturesOf(*ownAtlas(*sheetPlaced), *sheetPlaced);
        // Not so small that the page would need reduced copies, which would leave it storage of another kind.
        for (const double scale : {1.2, 0.6}) {
            BitmapData before;
            BitmapData after;
            show({own}, scale);
            drawCallsOf(before);
            show({*onPage}, scale);
            drawCallsOf(after);
            EXPECT_TRUE(after == before) << "at " << scale;
        }
    }

    // Its storage, kept as it goes, is taken in turn by the group's next page, cleared.
    root->removeChildren();
    troopsOnPage.clear();
    laterOnPage.clear();
    drawnSmallOnPage.clear();
    // At least, not exactly: the page with copies goes here too and can leave storage of its own.
    // The amount is noted so that the next check sees just the troops' storage being taken.
    EXPECT_GE(gpu::RootTexture::keptStorageBytes(), pictureBytes);
    const std::int64_t keptBefore = gpu::RootTexture::keptStorageBytes();
    const Sheet next = sheet(random, 0);
    const auto nextOnPage = placed(next);
    EXPECT_TRUE(pageOf(*nextOnPage.front())->isUploaded());
    EXPECT_EQ(pageOf(*nextOnPage.front())->pixelHeight(), TALLEST);
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), keptBefore - pictureBytes);
    const auto own = picturesOf(*ownAtlas(next), next);
    BitmapData before;
    BitmapData after;
    show({own}, 1.2);
    drawCallsOf(before);
    show({nextOnPage}, 1.2);
    drawCallsOf(after);
    EXPECT_TRUE(after == before);
}

TEST_F(SheetPagesInTheWindow, StorageMadeAheadWaitsForItsGroupWhenAnotherGroupsPageIsSentFirst)
{
    constexpr int TALLEST = 4092;
    const std::int64_t pictureBytes = std::int64_t{SheetPages::PAGE_WIDTH} * TALLEST * 4;
    SheetPages::instance().makeStorageAhead("troops");

    // A battle's effects can be built, and their page sent, before the first of its troops arrives.
    std::mt19937 random(53);
    Sheet effects = sheet(random, 10, 40, 40);
    effects.group = "effects";
    const auto effectsOnPage = placed(effects);
    // Sending is the moment at which a page made in main memory looks for storage, so this is
    // where the troops' could be taken by mistake.
    ASSERT_TRUE(SheetPages::instance().sendWaitingPage());
    const gpu::RootTexture* effectsPage = pageOf(*effectsOnPage.front());
    EXPECT_TRUE(effectsPage->isUploaded());
    EXPECT_LT(effectsPage->pixelHeight(), TALLEST) << "at its own height";
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), pictureBytes) << "still kept for the troops";

    const auto troopsOnPage = placed(sheet(random, 0));
    const gpu::RootTexture* troopsPage = pageOf(*troopsOnPage.front());
    EXPECT_TRUE(troopsPage->isUploaded()) << "as it is made";
    EXPECT_EQ(troopsPage->pixelHeight(), TALLEST);
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), 0);
}

TEST_F(SheetPagesInTheWindow, ReducedCopiesMadeHereAreTheDriversForAnyPixelsAndAnySideThatHalvesTwice)
{
    std::mt19937 random(53);
    // Bytes of every value, a colour above its alpha among them, and pictures of a single row, a single column and
    // the tallest page's height.
    const auto anyBytes = [&random](int width, int height) {
        BitmapData picture(width, height);
        for (std::uint32_t& pixel : std::span(picture.pixels(), static_cast<std::size_t>(width) * height))
            pixel = static_cast<std::uint32_t>(random());
        return picture;
    };
    const auto extremes = [&random](int width, int height) {
        BitmapData picture(width, height);
        for (std::uint32_t& pixel : std::span(picture.pixels(), static_cast<std::size_t>(width) * height)) {
            pixel = 0;
            // Each byte is 0xFF one time in three, 0x01 in two of nine and 0 otherwise. Blocks of
            // such bytes often average to a tie: 1, 1, 0 and 0 give 0.5, where a different way of
            // rounding shows at once.
            for (int shift = 0; shift < 32; shift += 8)
                pixel |= std::uint32_t{random() % 3 == 0 ? 0xFFu : random() % 3 == 0 ? 0x01u : 0x00u} << shift;
        }
        return picture;
    };
    // The sides are multiples of four or 1, so that both reductions come out even; a side of 1
    // stays 1 while the other halves. The last is as tall as a page gets.
    const std::pair<int, int> sides[] = {{4, 4}, {12, 20}, {4, 1}, {1, 4}, {1, 1}, {8, 4092}, {2040, 4092}};
    for (const auto& [width, height] : sides) {
        for (const BitmapData& picture :
             {anyBytes(width, height), extremes(width, height), noise(width, height, random)}) {
            const std::vector<BitmapData> copies = gpu::RootTexture::reducedCopiesOf(picture);
            // A single pixel cannot be reduced, so the list is empty and there is nothing to
            // compare with the driver.
            if (width == 1 && height == 1) {
                EXPECT_TRUE(copies.empty());
                continue;
            }
            EXPECT_TRUE(copies == driversReducedCopies(picture)) << width << "x" << height;
        }
    }
}

TEST_F(SheetPagesInTheWindow, AShorterPageInKeptStorageShowsNothingOfTheOneBeforeAtAnyLevel)
{
    std::mt19937 random(59);
    {
        // Opaque everywhere, so that any row or copy left behind shows.
        Sheet full = sheet(random, 30, 60, 80);
        // Sets alpha to 255 and leaves the colours as they are, so that each pixel of the old page
        // differs from a cleared one.
        for (std::uint32_t& pixel : std::span(full.pixels.pixels(), std::size_t{60} * 80))
            pixel |= 0xFF000000u;
        full.regions = {{"all", 0, 0, 60, 80}};
        const auto pictures = placed(full, 1);
        ASSERT_TRUE(SheetPages::instance().sendWaitingPage());
    }
    const auto pictures = placed(sheet(random, 0), 1);
    // The page before went with its picture at the end of the block above, leaving its storage, so
    // the first page in the list is the new one.
    const Ref<gpu::RootTexture> page(SheetPages::instance().pages().front());
    ASSERT_TRUE(SheetPages::instance().sendWaitingPage());
    ASSERT_EQ(gpu::RootTexture::keptStorageBytes(), 0) << "it took the storage";
    const unsigned name = page->bind(0);
    const BitmapData picture = levelOf(name, 0, page->pixelWidth(), page->pixelHeight());
    const std::vector<BitmapData> copies = {levelOf(name, 1, page->pixelWidth(), page->pixelHeight()),
                                            levelOf(name, 2, page->pixelWidth(), page->pixelHeight())};
    EXPECT_TRUE(copies == driversReducedCopies(picture));
    // The rows below the pictures placed and their margins are clear.
    int lowestDrawn = 0;
    for (int y = 0; y < picture.height(); ++y) {
        if (std::ranges::any_of(std::span(picture.row(y), static_cast<std::size_t>(picture.width())),
                                [](std::uint32_t pixel) { return pixel != 0; }))
            lowestDrawn = y;
    }
    // The tallest piece of a sheet of 40 by 30 is 16 rows and two margins, while the page before
    // was opaque for at least 80 rows. Anything left of it would show at or beyond row 40.
    EXPECT_LT(lowestDrawn, 40);
}

/// With a window, so that pages can be sent to the GPU.
struct SharingFactories : test::StageFixture {
    SharingFactories()
    {
        runtime::settings().windowWidth = 200;
        runtime::settings().windowHeight = 300;
        runtime::Stage::instance().openWindow("Test");
    }

    void askForParse(const std::string& group = "troops")
    {
        // The group is set before the parse starts, since the parse decides by it whether the
        // atlas goes onto the pages. The parse is only asked for here: a frame has to run before
        // the textures can be used.
        factories.push_back(create<Factory>());
        factories.back()->pageGroup = group;
        factories.back()->parseData(writeAssetFile(test::sampleAsset()), "sample", {});
    }

    // `parse` counts the calls of askForParse() from 0. It may be asked only once that parse is
    // done and while its pictures are on a page, as neither the texture nor its place is checked.
    const gpu::RootTexture& pageOf(std::size_t parse) const
    {
        return *factories.at(parse)->getTexture("red")->pagePlace()->page;
    }

    // Holds the textures, and through them the pages, for the whole test; a page goes before that
    // only if its pictures are taken off it.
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

    // Drawing a picture of the second factory sends the page that the first one's pictures are on
    // too, as there is only one.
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
    askForParse("effects");
    runtime::runFrame();
    ASSERT_NE(&pageOf(0), &pageOf(1)) << "one page a group";
    // Counts the pages that have been sent without saying which goes first, so the test holds for
    // either order.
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

TEST_F(SharingFactories, PicturesTakenOffTheirPagesComeBackBitForBitWhenDrawnAndOnceTheyArePlacedAgain)
{
    askForParse();
    askForParse();
    askForParse("effects");
    runtime::runFrame();
    const Ref<gpu::Texture> red = factories[0]->getTexture("red");
    // A region cut from it, as a nine-slice image cuts its parts, follows it off the page and back.
    const Ref<gpu::Texture> part = gpu::Texture::fromTexture(red, {1, 2, 6, 5});
    root->addChild(create<gpu::Image>(red))->setScale(3.3);
    const auto partShown = root->addChild(create<gpu::Image>(part));
    partShown->setPosition(60.4, 10.7);
    partShown->setScale(4.6);
    root->addChild(create<gpu::Image>(factories[1]->getTexture("cards/blue")))->setPosition(20, 70);
    root->addChild(create<gpu::Image>(factories[2]->getTexture("cards/green")))->setPosition(70, 70);
    const gpu::BitmapData before = test::screenshot();
    // Weak, so that the test can see the page go; a Ref here would keep it, and the check after
    // the pictures have left would fail.
    const Weak<gpu::RootTexture> troopsPage(red->pagePlace()->page);
    const gpu::RootTexture* effectsPage = &pageOf(2);

    Factory::takePicturesOffPages("troops");
    EXPECT_TRUE(factories[0]->isOffPages());
    EXPECT_TRUE(factories[1]->isOffPages());
    EXPECT_FALSE(factories[2]->isOffPages()) << "another group's";
    EXPECT_FALSE(red->pagePlace());
    EXPECT_FALSE(part->pagePlace());
    EXPECT_FALSE(troopsPage) << "the page goes with its last picture";
    EXPECT_THAT(Factory::filesOnPages("troops"), testing::IsEmpty());
    EXPECT_EQ(&pageOf(2), effectsPage);
    EXPECT_TRUE(test::screenshot() == before) << "drawn from their atlases, which the frame waited for";
    // The root that the picture measured itself by all along: without pixels while on the page,
    // and holding them once the picture is drawn from its atlas.
    gpu::RootTexture& ownAtlas = *red->root();
    EXPECT_TRUE(ownAtlas.isUploaded());

    bool placed = false;
    factories[0]->placeOnPagesAgain({this, [&placed] { placed = true; }});
    EXPECT_FALSE(placed) << "in turn with the parses, in a later frame";
    // Runs frames until the callback has come, with a limit so that a callback that never comes
    // fails the test instead of hanging it.
    for (int frame = 0; frame < test::PREPARING_FRAMES && !placed; ++frame)
        runtime::runFrame();
    ASSERT_TRUE(placed);
    EXPECT_FALSE(factories[0]->isOffPages());
    ASSERT_TRUE(red->pagePlace());
    // Compares the places themselves and not their contents, so the part has to use the place of
    // the picture it was cut from. That is why it follows along without being placed by itself.
    EXPECT_EQ(part->pagePlace(), red->pagePlace());
    EXPECT_EQ(ownAtlas.driverBytes() + ownAtlas.waitingBytes(), 0) << "what it held of its own has gone";
    EXPECT_THAT(Factory::filesOnPages("troops"), testing::ElementsAre("sample"));
    EXPECT_TRUE(factories[1]->isOffPages()) << "until it is placed again too";
    EXPECT_TRUE(test::screenshot() == before);

    bool atOnce = false;
    factories[0]->placeOnPagesAgain({this, [&atOnce] { atOnce = true; }});
    EXPECT_TRUE(atOnce) << "one on the pages already";
}

TEST_F(SharingFactories, ALargeAtlasDrawsAsItsOwnFromThePagesAndWhenItsPicturesStayOffThem)
{
    std::mt19937 random(71);
    // Large enough to take memory of its own, which the pages take row by row; of an odd width, it keeps its atlas.
    for (const int width : {1024, 1023}) {
        AssetFile file = test::sampleAsset();
        file.atlas.width = width;
        file.atlas.height = 600;
        file.atlas.regions = {{"red", 900, 580, 20, 20},
                              {"cards/green", 0, 0, 30, 24},
                              {"cards/blue", 400, 200, 60, 300},
                              {"trimmed", 600, 1, 40, 35, 4, 2, 50, 40}};
        file.atlas.png = noise(width, 600, random).toPng();
        const Bytes bytes = writeAssetFile(file);
        // For each width the factory without a group comes first and the one with a group second,
        // and the lookup below counts on that order.
        for (const bool onPages : {false, true}) {
            factories.push_back(create<Factory>());
            if (onPages)
                factories.back()->pageGroup = "troops";
            factories.back()->parseData(bytes, "sample", {});
        }
        runtime::runFrame();
        gpu::BitmapData pictures[2];
        for (const bool onPages : {false, true}) {
            // The flag picks one of the last two factories: with four in the list, index 2 has an
            // atlas of its own and index 3 asked for the pages. Those of the width before stay in
            // the list, out of reach of this index.
            const Factory& factory = *factories[factories.size() - 2 + onPages];
            ASSERT_TRUE(factory.getDefaultTextureAtlas()) << width;
            root->removeChildren();
            int x = 0;
            for (const AtlasRegion& region : file.atlas.regions) {
                const auto image = root->addChild(create<gpu::Image>(factory.getTexture(region.name)));
                image->setPosition(x++ * 70 + 3.3, 10.6);
                // Pictures are expected on a page only for the factory with a group and the even
                // width. At 1023 both factories draw from their atlases, and the comparison shows
                // that handing the rows over did no harm.
                EXPECT_EQ(factory.getTexture(region.name)->pagePlace() != nullptr, onPages && width % 2 == 0)
                    << width << " " << region.name;
            }
            pictures[onPages] = test::screenshot();
        }
        EXPECT_TRUE(pictures[1] == pictures[0]) << width;
    }
}

TEST_F(SharingFactories, TheNextSetOfAGroupsPicturesFillsThePageInTheStorageThatTheLastSetsPageLeft)
{
    constexpr int TALLEST = 4092;
    const std::int64_t pictureBytes = std::int64_t{SheetPages::PAGE_WIDTH} * TALLEST * 4;
    SheetPages::instance().makeStorageAhead("troops");
    askForParse();
    askForParse();
    runtime::runFrame();
    // Has to be weak, as the page must go when its pictures are taken off, to leave its storage to
    // the next.
    const Weak<const gpu::RootTexture> firstPage(&pageOf(0));
    ASSERT_EQ(firstPage->pixelHeight(), TALLEST);
    ASSERT_EQ(gpu::RootTexture::keptStorageBytes(), 0);

    Factory::takePicturesOffPages("troops");
    EXPECT_FALSE(firstPage);
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), pictureBytes) << "kept for the next";
    askForParse();
    // No callback is passed, so the loop below asks the factory itself. A new parse and a factory
    // that comes back are mixed on purpose: both have to end up on the one page in the kept
    // storage.
    factories[1]->placeOnPagesAgain({});
    for (int frame = 0; frame < test::PREPARING_FRAMES && factories[1]->isOffPages(); ++frame)
        runtime::runFrame();
    EXPECT_EQ(&pageOf(1), &pageOf(2));
    EXPECT_TRUE(pageOf(1).isUploaded());
    EXPECT_EQ(pageOf(1).pixelHeight(), TALLEST);
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), 0) << "it took the storage";
    EXPECT_EQ(SheetPages::instance().pages().size(), 1U);
    EXPECT_TRUE(factories[0]->isOffPages());
}

} // namespace
} // namespace mq::skeletal
