/*
 * Reads asset files from the built content folder and checks that the animations and pictures
 * listed here exist in them, so the content has to be built before these tests run. Clip names
 * mostly pass through one helper, which looks each one up and holds it to the limits of the light
 * player; clips for the skeletal player only have to exist. The last test goes further and decodes
 * an atlas picture, comparing its pixels with bridge waypoints read from JSON in the source
 * folder. The tests share no loaded data: each loads the files it needs.
 */
#include "art/Canvas.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/skeletal/AssetFile.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mq::builder {
namespace {

using namespace skeletal;
using Names = std::vector<std::string>;

// The ids are not a continuous range, 6 being followed by 10, so loops go over this list instead
// of counting.
constexpr int ARENAS[] = {1, 2, 3, 4, 5, 6, 10};

AssetFile load(const std::string& name)
{
    const std::string bytes = test::readFile(test::builtContentFolder() / "assets" / (name + ".mqal"));
    return readAssetFile(Bytes(bytes.begin(), bytes.end()), name);
}

// Gives null for an unknown armature as well as for an unknown label, so one null check covers
// both. Callers that read the animation keep the file in a variable meanwhile.
const AnimationData* findAnimation(const AssetFile& file, const std::string& armature, const std::string& label)
{
    const ArmatureData* data = file.skeleton.getArmatureData(armature);
    return data ? data->getAnimationData(label) : nullptr;
}

/// The light player shows one slot, has no way to hide it, and needs a frame for every moment.
bool suitsLightPlayer(const AnimationData& animation)
{
    // This also turns away an animation without slots, which makes the index 0 below valid.
    if (animation.slotTimelines.size() != 1)
        return false;
    // The frames must add up to the whole animation, or some moments would show nothing, and a
    // negative display index means a hidden slot.
    const SlotTimeline& looks = animation.slotTimelines[0];
    return looks.duration() == animation.duration &&
           std::ranges::none_of(looks.frames, [](const SlotFrame& frame) { return frame.displayIndex < 0; });
}

void expectLightClips(const AssetFile& file, const Names& armatures, const Names& labels = {"ani1"})
{
    for (const auto& armature : armatures) {
        for (const auto& label : labels) {
            // A missing clip and an unsuitable one fail alike; the null check has to come before
            // the dereference. As these are EXPECTs, one run reports every bad clip.
            const AnimationData* animation = findAnimation(file, armature, label);
            EXPECT_TRUE(animation && suitsLightPlayer(*animation))
                << file.skeleton.name << ' ' << armature << ' ' << label;
        }
    }
}

Names inEveryDirection(const Names& labels)
{
    // Appends 0 to 6 to each label: "move" and "attack" become fourteen names, move0 to move6 and
    // then attack0 to attack6.
    Names result;
    for (const auto& label : labels) {
        for (int direction = 0; direction <= 6; ++direction)
            result.push_back(label + std::to_string(direction));
    }
    return result;
}

TEST(BattleArt, BuildingsHaveEveryLabelInBothColours)
{
    for (const char* name : {"buildings-blue", "buildings-red"}) {
        const AssetFile file = load(name);
        expectLightClips(file,
                         {"base1/bld", "base2/bld", "house_scout/bld", "tower_creep/bld", "house_creep/bld",
                          "house_berserk/bld", "inferno/bld", "mana/bld"},
                         {"idle0"});
        expectLightClips(file, {"tesla/bld"}, {"idle0", "idle1", "idle2", "idle3"});
        expectLightClips(file, {"tower_gun/bld", "ballista/bld", "tower_mortar/bld"},
                         inEveryDirection({"idle", "attack"}));
        expectLightClips(file, {"creep/unit"}, inEveryDirection({"move", "stay", "attack"}));
        // No labels are passed here, so the default "ani1" applies.
        expectLightClips(file, {"tower_gun/bld2", "ballista/bld2", "tower_mortar/bld2", "base_vfx/vfx", "gun_vfx/vfx",
                                "inferno_vfx/pulse/vfx"});
    }
}

void expectTroop(const AssetFile& file, const Names& armatures, bool flies)
{
    expectLightClips(file, armatures, inEveryDirection({"move", "attack"}));
    // A flier with a "stay" would hang in the air with still wings.
    if (flies)
        EXPECT_FALSE(findAnimation(file, armatures[0], "stay0")) << file.skeleton.name;
    else
        expectLightClips(file, armatures, inEveryDirection({"stay"}));
    // Each picture needs an empty border on all four sides, since one that touches its frame's
    // edge was probably clipped. In a frame 100 wide with trimLeft 1, a width of 98 passes (99 <
    // 100) and 99 fails. The ASSERT leaves only this helper, so the caller goes on to the next
    // troop.
    for (const AtlasRegion& frame : file.atlas.regions) {
        ASSERT_TRUE(frame.trimLeft > 0 && frame.trimTop > 0 && frame.trimLeft + frame.width < frame.fullWidth &&
                    frame.trimTop + frame.height < frame.fullHeight)
            << file.skeleton.name << ' ' << frame.name << " is cut off";
    }
}

TEST(BattleArt, TroopsHaveEveryLabelInBothColoursAndFitTheirFrames)
{
    // These troops keep both colours in one file, as two armatures. The elements are std::string
    // so that == compares text rather than pointers.
    for (const std::string name :
         {"warrior", "marksman", "sniper", "marauder", "fallen-angel", "fanatic", "triton", "scout", "executioner",
          "beholders", "berserkers", "dread-knigth", "bear-rider", "fire-mage", "ice-mage", "sharpshooter", "reaver"})
        expectTroop(load(name), {"blue", "red"}, name == "fallen-angel" || name == "beholders");
    // These have one file per colour, each with a single armature called "unit".
    for (const char* side : {"-blue", "-red"}) {
        for (const std::string name :
             {"devourer", "gargoyle", "reaper", "phoenix", "brawler", "earth-elemental", "ruiner"})
            expectTroop(load(name + side), {"unit"}, name == "gargoyle" || name == "phoenix");
        expectLightClips(load(std::string("earth-elemental") + side), {"vfx"});
    }
    expectLightClips(load("dread-knigth"), {"blue", "red"}, inEveryDirection({"run"}));
    expectLightClips(load("ice-mage"), {"ef_front", "ef_back"});
}

TEST(BattleArt, EffectsSuitThePlayerThatTheViewGivesThem)
{
    // "light" clips must meet the light player's limits, while "skeletal" ones need only an
    // "ani1".
    const struct {
        const char* library;
        Names light;
        Names skeletal;
    } libraries[] = {
        {"top-vfx",
         {"lightning_beam_blue/vfx", "lightning_beam_red/vfx", "lightning_impact_blue/vfx", "lightning_impact_red/vfx",
          "inferno_beam/vfx", "inferno_impact/vfx", "balista_projectile/vfx", "balista_impact/vfx",
          "scout_projectile/vfx", "unit_wind/tornado_on", "unit_wind/tornado_play", "unit_wind/tornado_end",
          "unit_blow_blue/vfx", "unit_blow_red/vfx", "bld_blow/vfx"},
         {"managen/vfx"}},
        {"ground-vfx", {"haste/vfx"}, {}},
        {"fanatic-mage-shell", {"vfx1", "vfx2"}, {}},
        {"missiles", {"vfx1", "vfx2", "vfx3"}, {}},
        {"meteor", {"vfx3"}, {"vfx1", "vfx2", "vfx4", "vfx5", "vfx6"}},
        {"triton-sphere", {"vfx1", "vfx2"}, {}},
        {"chainlighting", {}, {"lighting", "shine", "cloud"}},
        {"ray", {}, {"vfx1", "vfx2"}},
        {"stun", {"vfx1", "vfx2"}, {}},
        {"boulder", {}, {"vfx1", "vfx2"}},
        {"blizzard", {"vfx1", "vfx2"}, {}},
        {"brawler-bomb", {"vfx1", "vfx2", "vfx3"}, {}},
        {"phoenix-egg", {"vfx1", "vfx2", "vfx3", "vfx4"}, {}},
    };
    for (const auto& [library, light, skeletal] : libraries) {
        const AssetFile file = load(library);
        expectLightClips(file, light);
        for (const auto& armature : skeletal)
            EXPECT_TRUE(findAnimation(file, armature, "ani1")) << library << ' ' << armature;
    }
    // Checked apart from the table because its label is "0", not "ani1".
    EXPECT_TRUE(findAnimation(load("top-vfx"), "white", "0"));
}

TEST(BattleArt, EveryArenaHasItsPicturesAndClips)
{
    const auto picture = [](const std::string& name) {
        return testing::Contains(testing::Field(&AtlasRegion::name, name));
    };
    const AssetFile previews = load("locations-prv");
    for (const int arena : ARENAS) {
        const std::string name = fmt::format("arena{}", arena);
        const AssetFile menu = load(name);
        EXPECT_THAT(previews.atlas.regions, picture(name));
        EXPECT_THAT(menu.atlas.regions, picture("bg"));
        EXPECT_TRUE(findAnimation(menu, "obj", "ani1")) << name;
        EXPECT_TRUE(findAnimation(load(name + "-bganim"), "bg", "ani1")) << name;
    }
}

TEST(BattleArt, BridgesLieWhereTroopsCrossTheRiver)
{
    const auto read = [](const char* path) { return parseJson(test::readFile(test::sourceFolder() / path)); };
    const Value corner = read("content/data/control.json")["client"]["fieldZeroCorner"];
    const Value waypoints = read("src/game/logicServer/field/layouts.json")[0]["waypoints"];
    // The first arena's planks are brown and its water is blue; all arenas share one drawing.
    const AssetFile file = load("arena1-bg");
    const AtlasRegion& bg = file.atlas.regions.at(0);
    // The pixel arithmetic below starts from this region's place in the atlas, so another region
    // in front would make every sample meaningless.
    ASSERT_EQ(bg.name, "bg");
    const Canvas pixels = Canvas::fromPng(std::string(file.atlas.png.begin(), file.atlas.png.end()));
    const auto isWater = [&](double fieldX, double fieldY) {
        // The screen centres the picture on its design of 2731 by 2048.
        const int x = bg.x + bg.width / 2 + trunc32((corner["x"].toNumber() + 56 * fieldX - 2731 / 2.0) * *file.scale);
        // A field unit is 56 design pixels wide and 48 high. The offset from the design's centre
        // is scaled to the atlas and added to the region's centre.
        const int y = bg.y + bg.height / 2 + trunc32((corner["y"].toNumber() + 48 * fieldY - 1024) * *file.scale);
        // Four bytes a pixel, row after row, blue first and red third.
        const auto bgra = pixels.bytes().substr(static_cast<std::size_t>(4 * (y * pixels.width() + x)), 4);
        // The casts matter where char is signed: a blue of 200 would read as -56. With red at 50,
        // blue must be at least 111 to count as water.
        return static_cast<unsigned char>(bgra[0]) > static_cast<unsigned char>(bgra[2]) + 60;
    };

    // Planks must reach half a unit beyond the outer waypoints but end before 1.3 units, which is
    // 28 and 72.8 design pixels. A bridge drawn too narrow, too wide or shifted sideways fails.
    for (const int bridge : {0, 1}) {
        const Value points = waypoints[bridge]["points"];
        const double left = points[0]["x"].toNumber();
        const double right = points[1]["x"].toNumber();
        for (const double y : {18.8, 19.9}) {
            EXPECT_FALSE(isWater(left - 0.5, y));
            EXPECT_FALSE(isWater(right + 0.5, y));
            EXPECT_TRUE(isWater(left - 1.3, y));
            EXPECT_TRUE(isWater(right + 1.3, y));
        }
    }
    // Away from the bridges, land on both sides limits how far the river may spread or shift
    // vertically.
    EXPECT_FALSE(isWater(12, 17.5));
    EXPECT_FALSE(isWater(12, 20.5));
}

} // namespace
} // namespace mq::builder
