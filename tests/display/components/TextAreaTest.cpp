/*
 * Follows a label from its text to pixels: the text area measures itself, its renderer draws on
 * validation, and the resulting texture is a place in a shared TextureCache or a texture of its
 * own. The tests cover sizes, the sharing and release of places, what happens when the cache is
 * full or repacks, and the final look on screen. Expected numbers rest on the fixed-width font of
 * addMono and on the cache's spacing of 2 pixels. Bitmap fonts, render layers and hit testing are
 * covered at the end.
 */
#include "display/components/gpu/HBox.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"
#include "display/textureCache/TextureCache.h"
#include "platform/core/Error.h"
#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/RenderLayer.h"
#include "tests/support/Logged.h"
#include "tests/support/StageFixture.h"

namespace mq::display {
namespace {

constexpr int ANY = TextureCache::UNKNOWN_ELEMENT_SIZE;

Ref<BaseTextAreaRenderer> rendererOf(const Ref<TextArea>& area)
{
    return area->display()->getChildAt(0).as<BaseTextAreaRenderer>();
}

Ref<gpu::Texture> textureOf(const Ref<TextArea>& area)
{
    // Drawing is deferred, so the renderer is validated first; otherwise the texture read here
    // could belong to the previous text.
    rendererOf(area)->validate();
    return rendererOf(area)->getChildAt(0).as<gpu::MeshBatch>()->texture();
}

Point sizeOf(const Ref<TextArea>& area)
{
    return {area->width(), area->height()};
}

class TextAreaTest : public test::StageFixture {
protected:
    /// Its characters are 12.04 wide and its lines 24 high; gutter and padding add 8 each way.
    Ref<NativeTextArea> addMono(const std::string& text, int width = 0, int height = 0)
    {
        // A width or height of 0 lets that side follow the text.
        const auto area = create<NativeTextArea>(cache, "_typewriter", 20, Align::RIGHT, Align::CENTER, width, height);
        area->setText(text);
        root->addChild(area->display());
        return area;
    }

    Ref<TextureCache> cache = TextureCache::create(1024, 512, ANY, ANY, 2);
};

TEST_F(TextAreaTest, MeasuresWrapsCutsAndAlignsItsText)
{
    EXPECT_EQ(sizeOf(addMono("")), Point{});
    // Sizes round up: 4 * 12.04 + 8 = 56.16 gives 57, and one line is 24 + 8 = 32.
    EXPECT_EQ(sizeOf(addMono("abcd")), (Point{57, 32}));
    // In a fixed area the renderer covers just the text: right-aligned at 200 - 57 = 143 and
    // centred at (100 - 32) / 2 = 34.
    EXPECT_EQ(rendererOf(addMono("abcd", 200, 100))->bounds(), (Rectangle{143, 34, 57, 32}));

    const auto wrapped = addMono("abcde fghij", 100);
    // Eleven characters need about 140 with padding, so they wrap to two lines, 2 * 24 + 8 = 56.
    // Without wrapping the single line is cut at 100.
    EXPECT_EQ(sizeOf(wrapped), (Point{100, 56}));
    wrapped->setWordWrap(false);
    EXPECT_EQ(rendererOf(wrapped)->bounds(), (Rectangle{0, 0, 100, 32}));
    EXPECT_EQ(rendererOf(addMono("a\nb\nc", 0, 30))->height(), 30);
}

TEST_F(TextAreaTest, ALockDefersDrawingAndTheUnlockMeasuresSilently)
{
    const auto area = addMono("a");
    int changes = 0;
    int drawings = 0;
    area->onChange.addHandler(unowned([&] { ++changes; }));
    rendererOf(area)->onChanged.addHandler(unowned([&] { ++drawings; }));

    area->lockValidation();
    area->setColor(0xFF0000);
    area->setText("abcd");
    // While locked, the width is still that of "a": 12.04 + 8, rounded up to 21.
    EXPECT_EQ(area->width(), 21);
    area->unlockValidation();
    EXPECT_EQ(area->width(), 57);
    // Two setters ran under the lock and two changes are counted, so the unlock's new measurement
    // adds no third.
    EXPECT_EQ(changes, 2);

    area->setThickness(100);
    area->setThickness(0);
    area->setX(5);
    // One drawing is counted in all. A thickness that is set and put back before validation costs
    // none, and neither does moving.
    EXPECT_EQ(drawings, 1);
}

TEST_F(TextAreaTest, EqualTextsShareOnePlaceAndEveryDifferenceGetsItsOwn)
{
    const auto first = addMono("same");
    first->setFilters({vec::GlowFilter{}, vec::DropShadowFilter{}});
    const std::function<void(NativeTextArea&)> differences[] = {
        [](auto& area) { area.setColor(1); }, [](auto& area) { area.setThickness(1); },
        [](auto& area) { area.setFilterPaddingY(3); },
        [](auto& area) { area.setFilters({vec::GlowFilter{}, vec::DropShadowFilter{.angle = 90}}); },
        [](auto& area) { area.setCache(nullptr); }};
    for (const auto& differ : differences) {
        const auto second = addMono("same");
        second->setFilters(first->filters());
        // Equal text and style give the very same texture object, not just equal pixels.
        EXPECT_EQ(textureOf(second), textureOf(first));
        differ(*second);
        EXPECT_NE(textureOf(second), textureOf(first));
    }
}

TEST_F(TextAreaTest, GivesItsPlaceBackHoweverItEnds)
{
    const std::function<void(Ref<NativeTextArea>&)> endings[] = {
        [](auto& area) { area->setText(""); }, [](auto& area) { area->dispose(); },
        [](auto& area) { std::exchange(area, nullptr)->display()->removeFromParent(); },
        [](auto& area) {
            area->display()->removeFromParent(true);
            area->setText("too late");
            area->dispose();
        }};
    for (const auto& end : endings) {
        auto area = addMono("text");
        // Only a weak reference is kept, so it goes empty as soon as the label and the cache let
        // the texture go.
        const Weak<gpu::Texture> texture = textureOf(area);
        end(area);
        EXPECT_FALSE(texture) << "ending " << &end - endings;
    }

    // Once the labels are gone, the fixture's reference is the last one to the cache. A cycle
    // between the cache and its textures would keep it alive here.
    root->removeChildren();
    const Weak<TextureCache> unused = std::exchange(cache, nullptr);
    EXPECT_FALSE(unused);
}

TEST_F(TextAreaTest, ATextThatTheCacheCannotTakeStillShows)
{
    // "full" takes 57 of the 64 pixels plus spacing, so the 33-wide label finds no room beside it,
    // and the 105-wide one would not fit even an empty cache. Each logs one note and draws into
    // its own texture.
    cache = TextureCache::create(64, 40, ANY, ANY, 2);
    addMono("full")->setY(100);
    const auto crowdedOut = addMono("██");
    const auto tooWide = addMono("████████");
    tooWide->setY(50);
    EXPECT_EQ(test::colorAt(20, 16), 0xFFFFFF);
    EXPECT_EQ(test::colorAt(90, 66), 0xFFFFFF);
    EXPECT_EQ(test::loggedNotes("texture of its own").size(), 2);

    const auto huge = addMono(std::string(500, 'x'));
    EXPECT_LE(textureOf(huge)->root()->pixelWidth(), gpu::Texture::MAX_SIZE);
    // The texture is held to the size limit, yet the label still reports its full measured width,
    // about 6020.
    EXPECT_NEAR(huge->width(), 500 * 12.04, 20);
}

TEST_F(TextAreaTest, ALabelLooksTheSameWhenItsCacheRepacksUnderIt)
{
    cache = TextureCache::create(200, 40, ANY, ANY, 2);
    const auto dropped = addMono("abcd");
    const auto moved = addMono("ab");
    const auto wide = addMono("abcdef");
    // The neighbours are hidden so that the screenshots compare the pixels of "ab" alone.
    dropped->setVisible(false);
    wide->setVisible(false);
    const Ref<gpu::SubTexture> place = textureOf(moved).as<gpu::SubTexture>();
    // Places start 2 pixels in and stand 2 apart, so the second begins at 2 + 57 + 2 = 61.
    ASSERT_EQ(place->region().x, 61);
    const gpu::BitmapData before = test::screenshot();

    // No room at the cursor but room enough in all: the widest text goes first to the top left.
    dropped->setText("");
    // The row is filled up to 177 of 200, so 57 more pixels do not fit until the dropped place is
    // reclaimed. Repacking puts the 81-wide "abcdef" first, which moves "ab" to 2 + 81 + 2 = 85.
    // The SubTexture object stays the same and only its region changes.
    addMono("wxyz")->setVisible(false);
    EXPECT_EQ(place->region().x, 85);
    EXPECT_TRUE(test::screenshot() == before);
}

TEST_F(TextAreaTest, ChangingALabelUploadsOnlyItsRectangle)
{
    const auto area = addMono("1");
    const gpu::RootTexture* atlas = textureOf(area)->root();
    const std::int64_t before = atlas->uploadedPixels();
    area->setText("abcd");
    // The upload is the label's 57 by 32 with 2 pixels of spacing on each side, not the whole
    // atlas.
    EXPECT_EQ(atlas->uploadedPixels() - before, (57 + 4) * (32 + 4));
}

TEST_F(TextAreaTest, TheDefaultLabelIsWhiteInADarkOutlineAtAnyWindowSize)
{
    addQuad({0, 0, 575, 1024}, 0x4080C0);
    double y = 0;
    for (const double scale : {1.0, 575.0 / 1080}) {
        for (const char* text : {"H", "Battle! Victory 1,234", "Сражение: «Ёж» №5", "Ünïcödé 😀 → gjpqy"}) {
            const auto label = VivarLabelFactory::getDefaultLabel(cache);
            label->setText(text);
            label->setY(std::exchange(y, y + 50));
            root->addChild(label->display())->setScale(scale);
        }
    }
    test::saveScreenshot("labels");

    const gpu::BitmapData shot = test::screenshot();
    // Looks at the start of a row, just far enough to cross the first stem of "H". The brightest
    // pixel must be white, and a nearly black one must lie to its left, which is the outline.
    const auto expectStem = [&](int y, int width) {
        const std::span row(shot.row(y), width);
        const auto brightest = std::ranges::max_element(row);
        EXPECT_THAT(*brightest & 0xFFFFFF, test::IsColor(0xFFFFFF));
        EXPECT_THAT(*std::min_element(row.begin(), brightest) & 0xFFFFFF, test::IsColor(0x000000, 40));
    };
    expectStem(16, 14);
    // The fifth label is the "H" at the smaller scale, at y = 200. Row 16 of the full-size label
    // lands near 16 * 0.53, so row 209 is read.
    expectStem(209, 8);
}

TEST_F(TextAreaTest, ALabelWithoutACacheIsMeasuredAheadAndPaintedAsIfAtOnce)
{
    const auto addLabel = [&](const Ref<TextureCache>& atlas) {
        const auto label = VivarLabelFactory::getDefaultLabel(atlas);
        label->setFontSize(60);
        label->setText("Overtime!");
        root->addChild(label->display());
        return label;
    };
    const auto cached = addLabel(cache);
    const gpu::BitmapData painted = test::screenshot();
    // Taken off the stage so that the second screenshot shows only the label without a cache. The
    // reference is kept for the comparisons below.
    cached->display()->removeFromParent();

    const auto own = addLabel(nullptr);
    // The size is read before anything validates the new label, so it must be right without a
    // drawing.
    EXPECT_EQ(sizeOf(own), sizeOf(cached));
    EXPECT_NE(textureOf(own)->root(), textureOf(cached)->root());
    EXPECT_TRUE(test::screenshot() == painted);
}

TEST_F(TextAreaTest, ABoxHandsItsRenderLayerToNestedLabels)
{
    const auto box = create<HBox>();
    const auto inner = create<HBox>();
    const auto area = addMono("██");
    box->addChildComponent(inner);
    inner->addChildComponent(area);
    root->addChild(box->display());
    addQuad({0, 0, 100, 100}, 0xFF0000);
    EXPECT_EQ(test::colorAt(20, 16), 0xFF0000);

    // The layer is added after the red quad and so draws over it. The label sits two boxes down,
    // so the inner box has to pass the layer on.
    box->setRenderLayerToChildren(root->addChild(create<gpu::RenderLayer>()));
    EXPECT_EQ(test::colorAt(20, 16), 0xFFFFFF);
    area->setText("abcd");
    EXPECT_EQ(box->width(), 57);
}

TEST_F(TextAreaTest, IsTouchedOnlyOnRequestAndFramesItselfForDebugging)
{
    const auto area = addMono("abcd", 150, 40);
    // The text covers x from 93 to 150 and y from 4 to 36. Once touchable, only that part
    // responds, so (20, 20) misses although it lies within the area.
    EXPECT_FALSE(area->display()->hitTest({140, 20}));
    area->setTouchable(true);
    EXPECT_EQ(area->display()->hitTest({140, 20}), rendererOf(area).get());
    EXPECT_FALSE(area->display()->hitTest({20, 20}));

    area->setShowDebug(true);
    // The debug view draws a red frame around the whole area, whose last row is 39, and a white
    // one around the text, whose left edge is 93.
    EXPECT_EQ(test::colorAt(20, 39), 0xFF0000);
    EXPECT_EQ(test::colorAt(93, 20), 0xFFFFFF);
    area->setShowDebug(false);
    EXPECT_EQ(test::colorAt(20, 39), 0);
}

TEST_F(TextAreaTest, ABitmapLabelStartsAtItsFirstGlyphWhateverItsAlignment)
{
    const auto label = VivarLabelFactory::default32BitmapLabel();
    label->setText("x");
    // With an unregistered font the label is empty and logs a note instead of throwing, so this
    // check has to come before the registration below.
    EXPECT_EQ(sizeOf(label), Point{});
    EXPECT_EQ(test::loggedNotes("\"eu32\" is not registered").size(), 1);

    const auto font = create<gpu::BitmapFont>(gpu::Texture::fromBitmapData({20, 20, 0xFFFFFFFF}), "eu32", 32, 40);
    font->addGlyph('x', {{0, 0, 20, 20}, {0, 9}, 20});
    gpu::BitmapFont::registerFont(font);
    label->setText("xxx");
    label->setColor(0x00FF00);
    root->addChild(label->display());
    // Three advances of 20 give 60. The height is the glyph's 20, without its offset of 9 or the
    // line height of 40, so pixel (1, 1) is already coloured.
    EXPECT_EQ(sizeOf(label), (Point{60, 20}));
    EXPECT_EQ(test::colorAt(1, 1), 0x00FF00);

    label->setAutoWidth(false);
    label->setWidth(200);
    EXPECT_EQ(rendererOf(label)->width(), 200);
    // In the fixed width the text is centred from (200 - 60) / 2 = 70, so 68 is empty and 72 is
    // filled.
    EXPECT_EQ(test::colorAt(68, 10), 0);
    EXPECT_EQ(test::colorAt(72, 10), 0x00FF00);

    EXPECT_THAT([&] { label->glow(); },
                testing::ThrowsMessage<Error>(testing::StrEq(
                    "BitmapTextArea -> glow: attempt to set glow propery to non DistanceField text area!")));
    // Glow needs a distance field, so this switch has to come first.
    label->distanceFieldStyle();
    EXPECT_NO_THROW(label->glow());
}

} // namespace
} // namespace mq::display
