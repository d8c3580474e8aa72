/*
 * Lays out text from a tiny two-glyph font and compares the corner of each glyph's quad, then
 * draws the same font through a TextField and the statistics panel. The fixture registers the font
 * under the name "blocks", by which the text formats refer to it. Damaged descriptions are checked
 * to fail with the file's name in the message.
 */
#include "platform/gpu/BitmapFont.h"

#include "platform/core/Error.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/StageFixture.h"

namespace mq::gpu {
namespace {

using namespace test;

constexpr std::string_view FONT_XML = R"(<font><info face="blocks" size="10"/><common lineHeight="12"/><chars>
    <char id="65" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="1071" x="8" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="32" xadvance="5"/></chars><kernings><kerning first="65" second="1071" amount="-3"/></kernings></font>)";

class BitmapFonts : public StageFixture {
protected:
    BitmapFonts() : StageFixture(128, 128)
    {
        // The first glyph's half of the sheet is white and the second's is grey, so a tinted pixel
        // tells which glyph was drawn.
        BitmapData sheet(16, 8, 0xFFFFFFFF);
        sheet.fillRect({8, 0, 8, 8}, 0xFF808080);
        BitmapFont::registerFont(BitmapFont::fromXml(Texture::fromBitmapData(sheet), FONT_XML));
    }

    TextFormat format{"blocks", 10, 0xFFFFFF, HAlign::Left, VAlign::Top};

    // Reads the fixture's current format, so a test changes the format before it calls this.
    std::vector<Point> glyphCorners(std::string_view text, double width, double height)
    {
        MeshBatch batch;
        TextOptions options;
        BitmapFont::find("blocks")->fillMeshBatch(batch, width, height, text, format, options);
        std::vector<Point> corners;
        for (const MeshQuad& quad : batch.quads())
            corners.push_back(quad.place.topLeft());
        return corners;
    }
};

TEST_F(BitmapFonts, KernWrapAndAlign)
{
    using Corners = std::vector<Point>;
    // The first pair is kerned: 10 - 3 + offset 1 = 8. The next pair is not, giving 17 + 1 = 18.
    // The question mark has no glyph and takes no room.
    EXPECT_EQ(glyphCorners("AЯ?A", 100, 100), (Corners{{1, 2}, {8, 2}, {18, 2}}));
    // 10 + 5 + 10 + 10 = 35 exceeds 30, so the line breaks at the space and the next one starts 12
    // lower.
    EXPECT_EQ(glyphCorners("A AA", 30, 100), (Corners{{1, 2}, {1, 14}, {11, 14}}));
    // Without a space the break falls between letters.
    EXPECT_EQ(glyphCorners("AAA", 20, 100), (Corners{{1, 2}, {11, 2}, {1, 14}}));
    // The first glyph is kept though it does not fit; the second would need another line, for
    // which there is no height.
    EXPECT_EQ(glyphCorners("AA", 1, 1), (Corners{{1, 2}}));
    EXPECT_EQ(glyphCorners("", 1, 1), Corners());

    format = {"blocks", 20, 0, HAlign::Right, VAlign::Center};
    format.leading = -4;
    // At size 20 all measures double. A line advances 24 - 4 = 20, so two take 44 and start at
    // (100 - 44) / 2 = 28, plus offset 4. The last glyph ends at 84 + 16 = 100.
    EXPECT_EQ(glyphCorners("A\r\nAA", 100, 100), (Corners{{84, 32}, {64, 52}, {84, 52}}));
}

TEST_F(BitmapFonts, ATextFieldSizesItselfAndDrawsTinted)
{
    format = {"blocks", 10, 0xFF8000};
    const auto field = root->addChild(create<TextField>(100, 60, "A", format));
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 100, 60}));
    field->setAutoSize(TextField::AutoSize::BothDirections);
    field->setText("ЯA");
    // Measured around the glyphs themselves: from the first one's left edge, 10 of advance and 8
    // of width, without the offsets.
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 18, 8}));
    EXPECT_THAT(colorAt(4, 4), IsColor(0x804000));
    EXPECT_THAT(colorAt(9, 4), IsColor(0x000000));
    EXPECT_THAT(colorAt(14, 4), IsColor(0xFF8000));
}

TEST_F(BitmapFonts, ADamagedDescriptionIsRefusedByName)
{
    // Cut off in the middle, without the needed elements, and with a size that is not a number.
    for (const std::string_view xml : {FONT_XML.substr(0, 90), std::string_view("<font/>"),
                                       std::string_view(R"(<font><info face="a" size="nan"/></font>)")})
        EXPECT_THAT([&] { BitmapFont::fromXml(Texture::empty(1, 1), xml, "eu32.fnt"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("eu32.fnt")));
}

TEST_F(BitmapFonts, TheStatisticsPanelWritesInTheBottomRightCorner)
{
    engine->showStats(2);
    runtime::runFor(600);
    const BitmapData shot = screenshot();
    // Rows lie one after another in memory, so two row starts enclose whole rows.
    const auto whiteIn = [&](int top, int bottom) { return std::count(shot.row(top), shot.row(bottom), 0xFFFFFFFF); };
    EXPECT_EQ(whiteIn(0, 64), 0);
    EXPECT_GT(whiteIn(64, 128), 50);
}

} // namespace
} // namespace mq::gpu
