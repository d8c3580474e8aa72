/*
 * Packs pictures into shared atlas pages and checks where they land, what is sent to the graphics
 * driver, and when pages grow, repack, get compressed or are disposed. Pictures enter through
 * createCacheElement, and the resulting element gives a texture whose root is the page. Drawing
 * that texture is what makes a waiting page get sent, so many tests read a colour both to check it
 * and to cause the upload. Several tests replace the fixture's 200x100 cache with one of another
 * size, and elements they hold keep the earlier pages in use.
 */
#include "display/textureCache/TextureCache.h"

#include "display/textureCache/RectPackUtil.h"
#include "platform/core/Error.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/PixelBuffer.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/support/StageFixture.h"

#include <chrono>
#include <random>
#include <thread>

namespace mq::display {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int ANY = TextureCache::UNKNOWN_ELEMENT_SIZE;

class TextureCacheTest : public test::StageFixture {
protected:
    Ref<TextureCacheElement> add(int width, int height, std::uint32_t rgb = 0xFFFFFF)
    {
        // Alpha is forced to opaque, and a generated descriptor keeps pictures of equal size and
        // colour from sharing one element.
        return cache->createCacheElement({width, height, 0xFF000000 | rgb}, cache->autoGenDescriptor());
    }

    std::uint32_t colorOf(const Ref<TextureCacheElement>& element, int x, int y)
    {
        // The picture goes to the origin, so x and y are its own pixels. The image stays on the
        // root afterwards, and some tests rely on that to watch it through a later change.
        root->removeChildren();
        root->addChild(create<gpu::Image>(element->texture()));
        return test::colorAt(x, y);
    }

    Ref<TextureCache> cache = TextureCache::create(200, 100, ANY, ANY, 2);
};

TEST_F(TextureCacheTest, PlacesInRowsAndStartsAgainWhenEmpty)
{
    const Ref<TextureCacheElement> elements[] = {add(100, 20), add(50, 30), add(200, 10)};
    EXPECT_EQ(elements[0]->textureRect(), (Rectangle{2, 2, 100, 20}));
    // Next in the row after a gap: 2 + 100 + 2 = 104.
    EXPECT_EQ(elements[1]->textureRect(), (Rectangle{104, 2, 50, 30}));
    // A full-width picture leaves no room for side gaps and sits at x = 0. Its row starts below
    // the tallest of the row above, at 2 + 30 + 2 = 34.
    EXPECT_EQ(elements[2]->textureRect(), (Rectangle{0, 34, 200, 10}));
    for (const auto& element : elements)
        element->free();
    EXPECT_EQ(add(5, 5)->textureRect(), (Rectangle{2, 2, 5, 5}));
}

TEST_F(TextureCacheTest, SharesEqualDescriptorsUntilTheLastUsageIsFreed)
{
    const UrlDescriptor coin("coin");
    const auto element = cache->createCacheElement({10, 10}, coin);
    EXPECT_EQ(cache->createCacheElement({20, 20}, UrlDescriptor("coin")), element);
    EXPECT_EQ(cache->getCacheElement(coin), element);
    // The two creations and the lookup count as one usage each, which makes three to free.
    // hasCacheElement only asks and adds none.
    for (int usages = 3; usages > 0; --usages) {
        EXPECT_TRUE(cache->hasCacheElement(coin));
        element->free();
    }
    EXPECT_FALSE(cache->getCacheElement(coin));

    cache->createCacheElement({10, 10}, coin);
    // The old element was already freed for good. Freeing it once more must not touch the new
    // element that now has the same descriptor.
    element->free();
    EXPECT_TRUE(cache->hasCacheElement(coin));
}

TEST_F(TextureCacheTest, UploadsOnlyNewPicturesAndOneResumeEndsAllPauses)
{
    const gpu::RootTexture* atlas = add(10, 10)->texture()->root();
    // A 10x10 picture is written with its gap of 2 on both sides, so 14x14 pixels.
    EXPECT_EQ(atlas->uploadedPixels(), 14 * 14);

    TextureCache::suspendAllCaches();
    TextureCache::suspendAllCaches();
    const auto green = add(10, 10, 0x00FF00);
    // While the caches are paused the picture has its place but not its pixels, so it draws as
    // nothing.
    EXPECT_EQ(colorOf(green, 5, 5), 0);
    TextureCache::resumeAllCaches();
    EXPECT_EQ(colorOf(green, 5, 5), 0x00FF00);
    // Only the new 14x14 area was added to the count; sending the whole page again would give far
    // more.
    EXPECT_EQ(atlas->uploadedPixels(), 2 * 14 * 14);
}

TEST_F(TextureCacheTest, AnAtlasMadeAheadTakesTheFirstPicturesAndIsTheOnlyOne)
{
    std::vector<Ref<gpu::RootTexture>> created;
    cache->onTextureCreated().addHandler({this, [&](const Ref<gpu::RootTexture>& page) { created.push_back(page); }});
    cache->makeFirstTextureAhead();
    ASSERT_EQ(created.size(), 1U);
    const Ref<TextureCacheElement> red = add(10, 10, 0xFF0000);
    // A page exists by now, so this second call must not make another.
    cache->makeFirstTextureAhead();
    EXPECT_EQ(created.size(), 1U);
    EXPECT_EQ(red->texture()->root(), created[0].get());
    EXPECT_EQ(colorOf(red, 5, 5), 0xFF0000U);
}

TEST_F(TextureCacheTest, ANewPageIsSentInSpareTimeOnlyOnceALabelOnTheStageShowsIt)
{
    runtime::Stage::instance().openWindow("Test");
    runtime::runFrame();
    gpu::Renderer::instance().allowWarmUps();
    const auto spareFrames = [] {
        for (int frame = 0; frame < test::PREPARING_FRAMES; ++frame)
            runtime::runFrame();
    };
    const auto element = add(10, 10);
    const gpu::RootTexture* page = element->texture()->root();
    // The label of a screen built ahead, never opened.
    const auto screen = create<gpu::Sprite>();
    screen->addChild(create<gpu::Image>(element->texture()));
    spareFrames();
    EXPECT_FALSE(page->isUploaded());

    // Being on the stage is what counts, not being visible: the hidden screen still gets its page
    // prepared.
    screen->setVisible(false);
    root->addChild(screen);
    spareFrames();
    EXPECT_TRUE(page->isUploaded());
}

TEST_F(TextureCacheTest, APageMadeAheadForAnOpeningScreenIsSentInSpareTimeBeforeItsLabelsArrive)
{
    runtime::Stage::instance().openWindow("Test");
    runtime::runFrame();
    gpu::Renderer::instance().allowWarmUps();
    std::vector<Ref<gpu::RootTexture>> created;
    cache->onTextureCreated().addHandler({this, [&](const Ref<gpu::RootTexture>& page) { created.push_back(page); }});
    cache->makeFirstTextureAhead();
    ASSERT_EQ(created.size(), 1U);
    for (int frame = 0; frame < test::PREPARING_FRAMES; ++frame)
        runtime::runFrame();
    // No image shows this page yet. Having been made ahead is enough for it to be sent in spare
    // frames.
    EXPECT_TRUE(created[0]->isUploaded());
}

TEST_F(TextureCacheTest, ANewPageHasItsReducedCopiesFromTheFrameThatSendsIt)
{
    runtime::Stage::instance().openWindow("Test");
    runtime::runFrame();
    const auto label = root->addChild(create<gpu::Image>(add(40, 40)->texture()));
    runtime::runFrame();
    const gpu::RootTexture* page = label->texture()->root();
    ASSERT_TRUE(page->isUploaded());
    EXPECT_TRUE(page->hasMipmaps());
}

/// Draws the picture at that scale and offset, over black.
gpu::BitmapData drawnAt(const Ref<gpu::Texture>& picture, double scale, Point offset,
                        const Ref<gpu::DisplayObjectContainer>& root)
{
    root->removeChildren();
    const auto image = root->addChild(create<gpu::Image>(picture));
    image->setScale(scale);
    image->setX(offset.x);
    image->setY(offset.y);
    return test::screenshot();
}

TEST_F(TextureCacheTest, APageIsAsTallAsItsPicturesNeedAndGrowsUnderWhatShowsThem)
{
    cache = TextureCache::create(256, 2048, ANY, ANY, 2);
    const auto red = add(100, 20, 0xFF0000);
    const Ref<gpu::RootTexture> page(red->texture()->root());
    // Rows 2 to 22, the gap to 24, four clear rows: the least page.
    EXPECT_EQ(page->pixelHeight(), 64);
    // A new row at 24, down to 76 with its gap.
    const auto green = add(200, 50, 0x00FF00);
    EXPECT_EQ(page->pixelHeight(), 128);
    EXPECT_EQ(colorOf(green, 199, 49), 0x00FF00);
    // Taken before the page grows, as the measure for afterwards. At this small scale the drawing
    // depends on the reduced copies and not just on the full-size pixels.
    const gpu::BitmapData redDrawnSmall = drawnAt(red->texture(), 0.15, {3.3, 5.7}, root);
    ASSERT_TRUE(page->isUploaded());

    // Down to 178 with its gap, on the page that has been sent.
    const auto blue = add(100, 100, 0x0000FF);
    // Rows up to 178 and four clear ones need 182, which no longer fits in 128, so the height goes
    // to the next power of two. The page object stays the same, and pictures already placed keep
    // their rectangles.
    EXPECT_EQ(page->pixelHeight(), 256);
    EXPECT_EQ(red->textureRect(), (Rectangle{2, 2, 100, 20}));
    EXPECT_EQ(blue->textureRect(), (Rectangle{0, 76, 100, 100}));
    EXPECT_EQ(colorOf(red, 0, 0), 0xFF0000);
    EXPECT_EQ(colorOf(red, 99, 19), 0xFF0000);
    EXPECT_EQ(colorOf(green, 199, 49), 0x00FF00);
    EXPECT_EQ(colorOf(blue, 99, 99), 0x0000FF);
    EXPECT_TRUE(drawnAt(red->texture(), 0.15, {3.3, 5.7}, root) == redDrawnSmall) << "its reduced copies moved along";
    EXPECT_TRUE(page->pixelsIn({0, 178, 256, 78}) == gpu::BitmapData(256, 78)) << "clear below";
}

/// Places a picture on its cache as it is drawn, as a label composed in the frame that shows it.
class PlacedAsDrawn : public gpu::DisplayObject {
public:
    PlacedAsDrawn(Ref<TextureCache> cache, gpu::BitmapData picture)
        : _cache(std::move(cache)), _picture(std::move(picture))
    {
    }

    // Empty bounds: it draws nothing itself and exists for what render does to the cache.
    Rectangle measure(const Matrix& /*matrix*/) const override { return {}; }

    void render(gpu::Painter& /*painter*/) override
    {
        // The element is kept, so later frames don't place the picture again.
        if (!_element)
            _element = _cache->createCacheElement(_picture, _cache->autoGenDescriptor());
    }

private:
    Ref<TextureCache> _cache;
    gpu::BitmapData _picture;
    Ref<TextureCacheElement> _element;
};

TEST_F(TextureCacheTest, APageThatGrowsInTheFrameThatDrawsItDrawsWhatWasQueuedFromItBeforeAsItWas)
{
    cache = TextureCache::create(256, 2048, ANY, ANY, 2);
    const auto red = add(20, 20, 0xFF0000);
    ASSERT_FALSE(red->texture()->root()->isUploaded());
    root->removeChildren();
    root->addChild(create<gpu::Image>(red->texture()));
    // Drawn after the red picture's quad is queued, it grows the page that the quad draws from.
    root->addChild(create<PlacedAsDrawn>(cache, gpu::BitmapData(100, 90, 0xFF00FF00)));
    const gpu::BitmapData frame = test::screenshot();
    // The second picture has 90 rows and can't fit the 64-row page that the red one needed, so the
    // page doubles during rendering.
    EXPECT_EQ(red->texture()->root()->pixelHeight(), 128);
    for (const int at : {1, 10, 19})
        EXPECT_EQ(frame.getPixel32(at, at), 0xFFFF0000U) << at;
}

TEST_F(TextureCacheTest, APageCutShortDrawsItsPicturesAsAPageOfTheAtlasesFullSizeAtEveryScale)
{
    // A page ends four clear rows below its pictures, rounded up to a power of two. With no gap,
    // 61 rows need 65 and so get a 128-row page, a close call for the smaller copies made from it.
    struct Case {
        int padding;
        int rows;
    };
    // Without a gap, and with one, pictures that end just above a power of two.
    const Case cases[] = {{0, 64}, {0, 61}, {2, 60}, {2, 61}};
    std::mt19937 random(3);
    for (const auto& [padding, rows] : cases) {
        gpu::BitmapData picture(40, rows);
        // Random opaque pixels make neighbours differ, so sampling even slightly beside the right
        // place shows up. The fixed seed gives the same picture on every run.
        std::generate_n(picture.pixels(), std::size_t{40} * rows, [&] { return 0xFF000000 | random(); });
        cache = TextureCache::create(256, 2048, ANY, ANY, padding);
        const auto element = cache->createCacheElement(picture, cache->autoGenDescriptor());
        ASSERT_LT(element->texture()->root()->pixelHeight(), 2048);

        const Ref<gpu::RootTexture> full = gpu::Texture::empty(256, 2048);
        // The comparison page needs reduced copies as well, and must be told before the first
        // drawing sends it.
        full->reduceWhenSent();
        // The picture goes to the same place as on the cut page, so both are reduced from the same
        // pixel positions.
        full->copyPixels(picture, picture.rect(), element->textureRect().topLeft());
        const auto onFull = gpu::Texture::fromTexture(full, element->textureRect());
        for (const double scale : {1.0, 0.83, 0.37, 0.3, 0.19, 0.15, 0.11})
            EXPECT_TRUE(drawnAt(element->texture(), scale, {3.3, 5.7}, root) ==
                        drawnAt(onFull, scale, {3.3, 5.7}, root))
                << "padding " << padding << ", " << rows << " rows, at " << scale;
    }
}

TEST_F(TextureCacheTest, APageSentWithoutReducedCopiesTakesAQuarterLessAndIsDrawnSmallAsOneWithThem)
{
    std::mt19937 random(5);
    gpu::BitmapData picture(40, 40);
    std::generate_n(picture.pixels(), std::size_t{40} * 40, [&] { return 0xFF000000 | random(); });
    const auto withCopies = cache->createCacheElement(picture, cache->autoGenDescriptor());
    cache = TextureCache::create(200, 100, ANY, ANY, 2);
    // Set before the first picture, so that the page is already sent this way when it is drawn.
    cache->sendWithoutReducedCopies();
    const auto without = cache->createCacheElement(picture, cache->autoGenDescriptor());
    EXPECT_TRUE(drawnAt(without->texture(), 1, {3.3, 5.7}, root) ==
                drawnAt(withCopies->texture(), 1, {3.3, 5.7}, root));
    ASSERT_TRUE(without->texture()->root()->isUploaded());
    // The 40 rows with gaps and clear rows need 2 + 40 + 2 + 4 = 48, hence a height of 64. That is
    // 51200 bytes, against 67200 with the two copies of half and quarter size.
    EXPECT_EQ(without->texture()->root()->driverBytes(), 200 * 64 * 4);
    EXPECT_EQ(withCopies->texture()->root()->driverBytes(), (200 * 64 + 100 * 32 + 50 * 16) * 4);

    for (const double scale : {0.3, 0.15})
        EXPECT_TRUE(drawnAt(without->texture(), scale, {3.3, 5.7}, root) ==
                    drawnAt(withCopies->texture(), scale, {3.3, 5.7}, root))
            << scale;
}

TEST_F(TextureCacheTest, ARepackMovesPixelsUnderTheImagesThatShowThem)
{
    const auto dropped = add(190, 40);
    const auto kept = add(190, 40, 0xFF0000);
    EXPECT_EQ(colorOf(kept, 0, 0), 0xFF0000);
    dropped->free();

    // The kept picture ends at row 84 and only 16 rows are left below it, so 40 more fit only
    // after it has moved up into the freed place.
    const auto added = add(190, 40, 0x0000FF);
    EXPECT_EQ(kept->textureRect(), (Rectangle{2, 2, 190, 40}));
    EXPECT_EQ(added->textureRect(), (Rectangle{2, 48, 190, 40}));
    // Read without showing the picture again: the image placed before the repack must follow its
    // texture to the new rectangle.
    EXPECT_EQ(test::colorAt(0, 0), 0xFF0000);
    EXPECT_EQ(test::colorAt(189, 39), 0xFF0000);
    EXPECT_EQ(colorOf(added, 189, 39), 0x0000FF);
}

TEST_F(TextureCacheTest, ARepackWhilePausedKeepsThePicturesThatWaitAndTheyShowOnResume)
{
    const auto dropped = add(190, 40);
    const auto kept = add(190, 40, 0xFF0000);
    EXPECT_EQ(colorOf(kept, 0, 0), 0xFF0000);
    TextureCache::suspendAllCaches();
    const auto green = add(90, 10, 0x00FF00);
    dropped->free();
    // This forces the repack while the green picture is placed but not yet sent, so its waiting
    // pixels have to move along with it.
    const auto blue = add(190, 40, 0x0000FF);
    TextureCache::resumeAllCaches();

    EXPECT_EQ(kept->textureRect(), (Rectangle{2, 2, 190, 40})) << "repacked";
    EXPECT_EQ(colorOf(kept, 189, 39), 0xFF0000);
    EXPECT_EQ(colorOf(green, 0, 0), 0x00FF00);
    EXPECT_EQ(colorOf(green, 89, 9), 0x00FF00);
    EXPECT_EQ(colorOf(blue, 189, 39), 0x0000FF);
}

TEST_F(TextureCacheTest, APageHoldsItsPixelsOnceUntilItIsSentAndNoneInMainMemoryAfter)
{
    constexpr std::int64_t LABEL_BYTES = std::int64_t{1000} * 300 * 4;
    cache = TextureCache::create(2048, 2048, ANY, ANY, 2);
    // The figure covers the whole process, so the test works with differences from this starting
    // value.
    const std::int64_t before = gpu::PixelBuffer::largeBuffers().residentBytes;
    const auto red = add(1000, 300, 0xFF0000);
    const gpu::RootTexture* page = red->texture()->root();
    const std::int64_t held = gpu::PixelBuffer::largeBuffers().residentBytes - before;
    EXPECT_GE(held, LABEL_BYTES);
    // Even 300 full rows of 2048 pixels would take 2457600 bytes, above this limit of 2400000.
    // Only the part of the page in use may count, and there is no room for a second copy of the
    // picture.
    EXPECT_LT(held, 2 * LABEL_BYTES) << "once";
    EXPECT_EQ(page->waitingResidentBytes(), held) << "in the page";

    EXPECT_EQ(colorOf(red, 5, 5), 0xFF0000);
    ASSERT_TRUE(page->isUploaded());
    EXPECT_EQ(page->waitingBytes(), 0);
    EXPECT_LT(gpu::PixelBuffer::largeBuffers().residentBytes - before, LABEL_BYTES) << "none once sent";
}

TEST_F(TextureCacheTest, OnlyTheUnshownPagesOfACacheThatAsksForItArePackedAndTheyComeBackWhole)
{
    constexpr std::int64_t LABEL_BYTES = std::int64_t{1000} * 300 * 4;
    cache = TextureCache::create(2048, 2048, ANY, ANY, 2);
    const auto other = TextureCache::create(2048, 2048, ANY, ANY, 2);
    cache->packWhileNotShown();
    const auto red = add(1000, 300, 0xFF0000);
    const auto green = other->createCacheElement({1000, 300, 0xFF00FF00}, other->autoGenDescriptor());
    const gpu::RootTexture* page = red->texture()->root();
    const std::int64_t before = gpu::PixelBuffer::largeBuffers().residentBytes;

    // The call reaches across caches, so the green page of the other cache shows that only those
    // that asked for it are packed.
    TextureCache::packPagesNotShown();
    EXPECT_TRUE(page->isPacked());
    EXPECT_FALSE(green->texture()->root()->isPacked()) << "not asked for";
    // Nothing waits in plain form from this moment, even if the compression itself is still
    // running.
    EXPECT_EQ(page->waitingBytes(), 0);
    // The deflating runs on a decoding thread; the picture's memory goes back as it ends.
    for (int wait = 0; wait < 2000 && before - gpu::PixelBuffer::largeBuffers().residentBytes < LABEL_BYTES; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(before - gpu::PixelBuffer::largeBuffers().residentBytes, LABEL_BYTES);

    // A label that arrives meanwhile grows the page under the packed ones.
    const auto blue = add(1100, 300, 0x0000FF);
    EXPECT_FALSE(page->isPacked());
    const auto whole = [](const Ref<TextureCacheElement>& element) {
        return element->texture()->root()->pixelsIn(element->textureRect());
    };
    EXPECT_EQ(whole(red), gpu::BitmapData(1000, 300, 0xFFFF0000));
    EXPECT_EQ(whole(blue), gpu::BitmapData(1100, 300, 0xFF0000FF));
    EXPECT_EQ(whole(green), gpu::BitmapData(1000, 300, 0xFF00FF00));
    // This also puts the red picture on the stage, which is what keeps the page from being packed
    // in the next step.
    EXPECT_EQ(colorOf(red, 0, 0), 0xFF0000);

    // A page on view stays as it is.
    TextureCache::packPagesNotShown();
    EXPECT_FALSE(page->isPacked());
}

TEST_F(TextureCacheTest, ARepackThatWouldNotFitKeepsTheLayoutAndGoesOnToAnotherAtlas)
{
    cache = TextureCache::create(200, 100, ANY, ANY, 2, true);
    const auto dropped = add(100, 40);
    const auto fullWidth = add(200, 40, 0xFF0000);
    dropped->free();

    // Repacking would have to give the 200-wide picture side gaps, 204 in all, in an atlas 200
    // wide. It gives up without moving anything and opens a second atlas, as the last argument of
    // create allows.
    const auto added = add(100, 40);
    EXPECT_EQ(fullWidth->textureRect(), (Rectangle{0, 44, 200, 40}));
    EXPECT_EQ(colorOf(fullWidth, 199, 39), 0xFF0000);
    EXPECT_NE(added->texture()->root(), fullWidth->texture()->root());

    fullWidth->free();
    // An emptied atlas is disposed while another remains, but the last one is kept for the
    // pictures to come.
    EXPECT_TRUE(fullWidth->texture()->root()->isDisposed());
    added->free();
    EXPECT_FALSE(added->texture()->root()->isDisposed());
}

TEST_F(TextureCacheTest, AClosedCachesPageServesTheNextOneClearedButNotWhileStillDrawn)
{
    // Holding a page would keep it from being handed on, so the test only remembers where it is.
    const auto colorIn = [&](gpu::RootTexture* page, const Rectangle& area) {
        root->removeChildren();
        root->addChild(create<gpu::Image>(gpu::Texture::fromTexture(Ref(page), area)));
        const std::uint32_t color = test::colorAt(1, 1);
        root->removeChildren();
        return color;
    };
    const auto page = [](const Ref<TextureCacheElement>& element) { return element->texture()->root(); };

    cache = TextureCache::create(1024, 1024, ANY, ANY, 2);
    gpu::RootTexture* const first = page(add(300, 300, 0xFF0000));
    // The new cache is made before the assignment lets go of the old one, so the old page can be
    // taken over only later, when the first picture arrives.
    cache = TextureCache::create(1024, 1024, ANY, ANY, 2);
    const auto small = add(10, 10, 0x00FF00);
    EXPECT_EQ(page(small), first);
    EXPECT_FALSE(first->isDisposed());
    // This area lay inside the red 300x300 picture, so anything left over from the closed cache
    // would show here.
    EXPECT_EQ(colorIn(first, {100, 100, 8, 8}), 0);
    EXPECT_EQ(colorOf(small, 5, 5), 0x00FF00);

    // The label still shows a picture of the closed cache's page, so the next cache must not write into it.
    const auto held = small;
    // The root must let go of its image so that the held element alone is what keeps the page from
    // being handed on.
    root->removeChildren();
    cache = TextureCache::create(1024, 1024, ANY, ANY, 2);
    EXPECT_NE(page(add(10, 10)), first);
    EXPECT_EQ(colorOf(held, 5, 5), 0x00FF00);

    // Other sizes go as before.
    cache = TextureCache::create(200, 100, ANY, ANY, 2, true);
    add(200, 90);
    const auto second = add(200, 90);
    second->free();
    EXPECT_TRUE(second->texture()->root()->isDisposed());
}

TEST_F(TextureCacheTest, RefusesWhatDoesNotFitAndKeepsNoTraceOfIt)
{
    // The height needs its gap: 99 + 2 = 101 is over 100, while the 98 rows added next just fit.
    EXPECT_THAT([&] { add(10, 99); },
                ThrowsMessage<Error>(HasSubstr("Source size 10x99 is bigger than possible cache size 200x100")));
    add(200, 98);
    const UrlDescriptor late("late");
    EXPECT_THAT([&] { cache->createCacheElement({5, 5}, late); },
                ThrowsMessage<Error>(HasSubstr("Cache not allowed to add more than 1 texture!")));
    // A refused picture must not leave its descriptor behind, or a later lookup would find an
    // element without a place.
    EXPECT_FALSE(cache->hasCacheElement(late));

    cache = TextureCache::create(64, 64, 64, 32, 2, true);
    // A cell of 64 with its gap of 2 takes 66 columns, more than the atlas has, so allowing more
    // atlases doesn't help.
    EXPECT_THAT([&] { add(8, 8); }, ThrowsMessage<Error>(HasSubstr("no cell")));
}

TEST_F(TextureCacheTest, ElementsNeverOverlapOrLeaveTheirAtlasUnderChurn)
{
    cache = TextureCache::create(128, 128, ANY, ANY, 2, true);
    std::mt19937 random(7);
    std::vector<Ref<TextureCacheElement>> live;
    for (int step = 0; step < 600; ++step) {
        if (live.size() > 20) {
            // The chosen element is swapped to the end so that removing it shifts nothing; the
            // order of the list doesn't matter.
            std::swap(live[random() % live.size()], live.back());
            live.back()->free();
            live.pop_back();
        }
        // Widths run from 1 to 128, so some pictures fill a whole row and leave no space for side
        // gaps.
        const int width = 1 + random() % 128;
        live.push_back(add(width, 1 + random() % 30));
        for (const auto& one : live) {
            ASSERT_EQ(one->textureRect().intersection({0, 0, 128, 128}), one->textureRect());
            ASSERT_TRUE(std::ranges::none_of(live, [&](const auto& other) {
                // Only elements on the same page can collide. Widening one by 2 makes a missing
                // gap fail too, not just an overlap.
                return one != other && one->texture()->root() == other->texture()->root() &&
                       one->textureRect().inflated(2, 2).intersects(other->textureRect());
            }));
        }
    }
}

TEST_F(TextureCacheTest, AGridFitsPicturesIntoItsFirstFreeCell)
{
    cache = TextureCache::create(256, 128, 64, 32, 2);
    const Ref<TextureCacheElement> elements[] = {add(64, 32), add(64, 32), add(1, 1), add(1, 1),
                                                 add(128, 32, 0xFF0000)};
    // Cells repeat every 66 columns and 34 rows, and three fit across 256. The fifth picture is
    // therefore second in the second row.
    EXPECT_EQ(elements[4]->textureRect(), (Rectangle{66, 34, 64, 32}));
    EXPECT_EQ(colorOf(elements[4], 60, 14), 0xFF0000);
    // The 128x32 picture is halved to 64x16 to fit the cell and kept at its top, so row 14 is red
    // and row 18 is clear.
    EXPECT_EQ(colorOf(elements[4], 60, 18), 0);

    elements[1]->free();
    const auto small = add(16, 16, 0x00FF00);
    // The cell freed just before is the first free one and is used again.
    EXPECT_EQ(small->textureRect(), (Rectangle{66, 0, 64, 32}));
    EXPECT_EQ(colorOf(small, 29, 29), 0x00FF00);
    // The 16x16 picture is enlarged to 32x32, the most the cell's height allows, so column 29 is
    // green and column 35 is clear.
    EXPECT_EQ(colorOf(small, 35, 29), 0);
}

TEST(RectPack, PacksLargestFirstIntoTheHighestGap)
{
    struct Case {
        /// At the places where they must end up.
        std::vector<Rectangle> rectangles;
        Point block;
        int padding = 0;
        int width = 0;
        bool limitTall = false;
        bool powersOfTwo = false;
    };
    // The third case lists its rectangles smallest first, yet the 30x10 one ends at the top and
    // the caller's order is kept. The last two differ only in limitTall: without it the 5x25 piece
    // stands beside the wide one for a height of 25, with it the piece goes below, at 10 + 25 =
    // 35.
    const Case cases[] = {
        {{{2, 2, 10, 10}}, {16, 16}, 2, 0, false, true},
        {{{2, 2, 10.7, 10.7}}, {14, 16}, 2, 5},
        {{{20, 10, 10, 10}, {0, 10, 20, 20}, {0, 0, 30, 10}}, {30, 30}},
        {{{0, 0, 20, 20}, {0, 20, 15, 5}}, {30, 25}, 0, 30},
        {{{0, 0, 25, 10}, {25, 0, 5, 25}}, {30, 25}, 0, 30},
        {{{0, 0, 25, 10}, {0, 10, 5, 25}}, {30, 35}, 0, 30, true},
    };
    for (const Case& expected : cases) {
        std::vector<Rectangle> packed = expected.rectangles;
        // Positions are spoiled first, so a match can only come from the packer, which writes them
        // into the same vector and returns the block around them.
        for (Rectangle& rectangle : packed)
            rectangle.x = rectangle.y = -1;
        EXPECT_EQ(
            RectPackUtil::packRects(packed, expected.padding, expected.width, expected.limitTall, expected.powersOfTwo),
            (Rectangle{0, 0, expected.block.x, expected.block.y}));
        EXPECT_EQ(packed, expected.rectangles);
    }
    EXPECT_FALSE(RectPackUtil::packRects({}));
}

} // namespace
} // namespace mq::display
