/*
 * Checks the built content that the screens rely on, so the content must be built before these
 * tests run. Libraries are read from the built assets folder, and their regions are looked up by
 * exact name. The checks cover which pictures and animations exist, whether pictures are large
 * enough for their grids, whether font tables fit their glyph pictures, and whether drawings were
 * cut off at the edges of their boxes.
 */
#include "art/Canvas.h"
#include "pipeline/Files.h"
#include "platform/skeletal/AssetFile.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace mq::builder {
namespace {

skeletal::AssetFile loadLibrary(const std::string& file)
{
    const std::string bytes = readFile(test::builtContentFolder() / "assets" / file);
    return skeletal::readAssetFile(Bytes(bytes.begin(), bytes.end()), file);
}

/// The strongest opacity, 0 to 255, on those sides of a picture where it was not trimmed: where the drawing was cut.
int opacityAtTheEdges(const Canvas& sheet, const skeletal::AtlasRegion& region)
{
    const Canvas picture = sheet.cropped({region.x, region.y, region.width, region.height});
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(picture.bytes().data());
    // The crop is exactly as wide as the region, so a row is region.width pixels long. Alpha is
    // the top byte of a pixel read on a little-endian machine.
    const auto alpha = [&](int x, int y) { return static_cast<int>(pixels[y * region.width + x] >> 24); };
    // An untrimmed region fills its whole box, so all four sides count and its trim fields are not
    // consulted.
    const bool whole = !region.isTrimmed();
    const bool cutLeft = whole || region.trimLeft == 0;
    const bool cutTop = whole || region.trimTop == 0;
    // With a left trim of 10, a width of 30 and a full width of 40, the region ends at the box's
    // right side and that side is checked. At a width of 29 a clear column was trimmed away there,
    // so nothing can have been cut.
    const bool cutRight = whole || region.trimLeft + region.width == region.fullWidth;
    const bool cutBottom = whole || region.trimTop + region.height == region.fullHeight;
    // Stays 0 when no side touches the box, so a picture trimmed all round passes.
    int strongest = 0;
    for (int x = 0; x < region.width; ++x)
        strongest = std::max({strongest, cutTop ? alpha(x, 0) : 0, cutBottom ? alpha(x, region.height - 1) : 0});
    for (int y = 0; y < region.height; ++y)
        strongest = std::max({strongest, cutLeft ? alpha(0, y) : 0, cutRight ? alpha(region.width - 1, y) : 0});
    return strongest;
}

// Test fixture that holds the main library. The test framework makes a new one for each test, so
// the file is read anew every time and no test sees another's state.
class MainLibrary : public testing::Test {
protected:
    static skeletal::AssetFile load() { return loadLibrary("main.mqal"); }

    // Looks a region up by its full name, folder and ending included. The reference points into
    // 'main' and is good for as long as the fixture lives. A missing name throws, so a caller
    // never has to check for null.
    const skeletal::AtlasRegion& picture(const std::string& name) const
    {
        const auto found = std::ranges::find(main.atlas.regions, name, &skeletal::AtlasRegion::name);
        if (found == main.atlas.regions.end())
            throw std::runtime_error("no picture " + name);
        return *found;
    }

    const skeletal::AssetFile main = load();
};

TEST_F(MainLibrary, HoldsTheWholeCatalogue)
{
    std::map<std::string, int> counts;
    // Groups by everything before the last slash: 'mc/pic/a0024' counts towards 'mc/pic'.
    for (const auto& region : main.atlas.regions)
        ++counts[std::filesystem::path(region.name).parent_path()];
    // Compares the whole map, so an extra picture or a new folder fails just as a missing one
    // does. Adding a picture to the library means raising its folder's count here.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"__dbTextures/__dbTmpmc/clock_blue", 31},
                                                  {"__dbTextures/__dbTmpmc/clock_red", 32},
                                                  {"bg", 161},
                                                  {"buttons", 57},
                                                  {"dups", 1},
                                                  {"imgs", 152},
                                                  {"mc/pic", 24},
                                                  {"misc", 8}}));
    // The names must match to the letter, with the double dot in two of them and no ending on
    // others. The same file name occurs in both bg and imgs, so the folder is part of the key.
    for (const char* name :
         {"bg/bg_txt_02", "bg/topShade", "bg/item_rem_chat_02..png", "imgs/item_rem_chat_02..png", "mc/pic/a0024"})
        EXPECT_NO_THROW(picture(name));
    for (const char* name : {"mc/clock_blue", "mc/clock_red", "mc/point"}) {
        const auto* armature = main.skeleton.getArmatureData(name);
        // The armature is tested first, because asking a null one for its animation would crash
        // instead of failing the check.
        EXPECT_TRUE(armature && armature->getAnimationData("ani1")) << name;
    }
}

TEST_F(MainLibrary, PicturesHoldTheNineSliceGridsThatScreensGiveThem)
{
    // Each entry is the right and bottom end of a grid's middle part, so it is the least size the
    // picture may have: bg_top_01_00 needs at least 24 by 58.
    const std::tuple<std::string, int, int> farCorners[] = {{"bg_message_02", 182, 172},
                                                            {"title_bg_01_a", 240, 134},
                                                            {"title_bg_01_b", 240, 134},
                                                            {"title_bg_02_a", 160, 124},
                                                            {"title_bg_02_b", 160, 124},
                                                            {"window_bg_01", 196, 254},
                                                            {"window_bg_02", 168, 168},
                                                            {"bg_txt_01", 111, 3},
                                                            {"bg_txt_03", 95, 95},
                                                            {"card_01", 178, 216},
                                                            {"bg_ability_txt_02", 87, 84},
                                                            {"bg_top_01_00", 24, 58},
                                                            {"card_info_uniqe_bg_01", 164, 390}};
    for (const auto& [name, right, bottom] : farCorners) {
        // This is the packed width, not the full one, so trimming a picture below its grid fails
        // as well.
        EXPECT_GE(picture("bg/" + name + ".png").width, right) << name;
        EXPECT_GE(picture("bg/" + name + ".png").height, bottom) << name;
    }
}

TEST_F(MainLibrary, FontsCarryTheirNamesAndTheGlyphsOfNumbers)
{
    for (const std::string name : {"eu32", "eu42", "eu52"}) {
        pugi::xml_document document;
        // Stops here when the table cannot be loaded, as every check after it would then read
        // empty nodes.
        ASSERT_TRUE(document.load_file((test::builtContentFolder() / "fonts" / (name + ".fnt")).c_str()));
        const auto font = document.child("font");
        EXPECT_EQ(font.child("info").attribute("face").value(), name);
        // The table is a file of its own, while its glyphs are a picture in the main library, so
        // the two can drift apart. The limits below tie them together.
        const auto& glyphs = picture("misc/" + name + ".png");
        for (const int code : std::string("0123456789/:+-?x")) {
            // Glyphs are listed under the decimal character code, '0' being 48. For a missing one
            // the XML library returns an empty node whose width reads as 0, so the next check
            // fails and the two after it pass.
            const auto glyph = font.child("chars").find_child_by_attribute("id", std::to_string(code).c_str());
            EXPECT_GT(glyph.attribute("width").as_int(), 4) << code;
            EXPECT_LE(glyph.attribute("x").as_int() + glyph.attribute("width").as_int(), glyphs.width);
            EXPECT_LE(glyph.attribute("y").as_int() + glyph.attribute("height").as_int(), glyphs.height);
        }
    }
}

TEST(FreeStandingPictures, AreDrawnWhollyInsideTheirBoxes)
{
    // Panels, bars, card faces and the score tabs fill their boxes or are meant to be cut at the screen's edge.
    const std::set<std::string> filled = {"imgs/hint_bg_01_arrow.png", "imgs/bg_chest_02.png",
                                          "imgs/card_gold_01.png",     "imgs/card_crystal_01.png",
                                          "imgs/battle_pic_01.png",    "imgs/battle_pic_02.png"};
    // Pairs of a library and the start of a region's name. An empty prefix takes in the whole
    // library, and 'arena' or 'boss/boss_' matches part of a name, not a folder.
    const std::pair<const char*, const char*> families[] = {
        {"main.mqal", "imgs/"},     {"main.mqal", "dups/"},
        {"misc.mqal", "chests/"},   {"misc.mqal", "bigChests/"},
        {"misc.mqal", "market/"},   {"locations-prv.mqal", "arena"},
        {"tutorial.mqal", "imgs/"}, {"gui-animations-2.mqal", "gain/"},
        {"clan-icons.mqal", ""},    {"boss.mqal", "boss/boss_"},
        {"smiles.mqal", ""}};
    // A faint glow may reach the edge; a line or a face may not.
    constexpr int CUT = 60;
    for (const auto& [file, prefix] : families) {
        const skeletal::AssetFile library = loadLibrary(file);
        const Canvas sheet = Canvas::fromPng(std::string(library.atlas.png.begin(), library.atlas.png.end()));
        int checked = 0;
        for (const auto& region : library.atlas.regions) {
            // The exceptions are matched by name alone, whichever library is being read.
            if (!region.name.starts_with(prefix) || filled.contains(region.name))
                continue;
            ++checked;
            // An opacity of 60 out of 255 still passes and 61 fails.
            EXPECT_LE(opacityAtTheEdges(sheet, region), CUT) << file << ": " << region.name;
        }
        // Without this, a renamed folder would match no region and the family would pass
        // unchecked.
        EXPECT_GT(checked, 0) << file << ": " << prefix;
    }
}

} // namespace
} // namespace mq::builder
