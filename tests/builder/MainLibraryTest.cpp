#include "pipeline/Files.h"
#include "platform/skeletal/AssetFile.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace mq::builder {
namespace {

class MainLibrary : public testing::Test {
protected:
    static skeletal::AssetFile load()
    {
        const std::string bytes = readFile(test::builtContentFolder() / "assets/main.mqal");
        return skeletal::readAssetFile(Bytes(bytes.begin(), bytes.end()), "Main");
    }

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
    for (const auto& region : main.atlas.regions)
        ++counts[std::filesystem::path(region.name).parent_path()];
    EXPECT_EQ(counts, (std::map<std::string, int>{{"__dbTextures/__dbTmpmc/clock_blue", 31},
                                                  {"__dbTextures/__dbTmpmc/clock_red", 32},
                                                  {"bg", 161},
                                                  {"buttons", 57},
                                                  {"dups", 1},
                                                  {"imgs", 152},
                                                  {"mc/pic", 24},
                                                  {"misc", 8}}));
    for (const char* name :
         {"bg/bg_txt_02", "bg/topShade", "bg/item_rem_chat_02..png", "imgs/item_rem_chat_02..png", "mc/pic/a0024"})
        EXPECT_NO_THROW(picture(name));
    for (const char* name : {"mc/clock_blue", "mc/clock_red", "mc/point"}) {
        const auto* armature = main.skeleton.getArmatureData(name);
        EXPECT_TRUE(armature && armature->getAnimationData("ani1")) << name;
    }
}

TEST_F(MainLibrary, PicturesHoldTheNineSliceGridsThatScreensGiveThem)
{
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
        EXPECT_GE(picture("bg/" + name + ".png").width, right) << name;
        EXPECT_GE(picture("bg/" + name + ".png").height, bottom) << name;
    }
}

TEST_F(MainLibrary, FontsCarryTheirNamesAndTheGlyphsOfNumbers)
{
    for (const std::string name : {"eu32", "eu42", "eu52"}) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((test::builtContentFolder() / "fonts" / (name + ".fnt")).c_str()));
        const auto font = document.child("font");
        EXPECT_EQ(font.child("info").attribute("face").value(), name);
        const auto& glyphs = picture("misc/" + name + ".png");
        for (const int code : std::string("0123456789/:+-?x")) {
            const auto glyph = font.child("chars").find_child_by_attribute("id", std::to_string(code).c_str());
            EXPECT_GT(glyph.attribute("width").as_int(), 4) << code;
            EXPECT_LE(glyph.attribute("x").as_int() + glyph.attribute("width").as_int(), glyphs.width);
            EXPECT_LE(glyph.attribute("y").as_int() + glyph.attribute("height").as_int(), glyphs.height);
        }
    }
}

} // namespace
} // namespace mq::builder
