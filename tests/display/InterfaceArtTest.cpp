/*
 * Plays the built asset libraries the way the game's screens do and checks what the screens depend
 * on: events, boxes, visible parts, picture names and drawn pixels. One table of uses feeds both
 * the event test and the drawn sheets, so a new row is covered by both. The fixture loads each
 * library on first request and keeps it, starts an armature posed at its first frame, and can then
 * run it through one round while listening. The sheet fixture builds on this, laying several
 * moments of each animation side by side and counting the pixels that differ from the background.
 */
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/Paths.h"
#include "tests/support/StageFixture.h"

namespace mq::display {
namespace {

using Names = std::vector<std::string>;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int SHEET_WIDTH = 1800;
constexpr int SHEET_HEIGHT = 1200;

/// An animation that a screen plays: the bones it takes, and what it hears up to the end of one round.
struct Use {
    std::string library;
    std::string armature;
    Names animations;
    // Bones whose picture a screen replaces with its own object. Each has to exist and carry a
    // picture with some width until then.
    Names bones = {};
    // Compared in full and in order. An animation that plays once ends with "complete"; an empty
    // list says that a round passes without a word, as for a loop.
    Names heard = {"complete"};
};

// Rows that differ only in the armature are added in groups; the others are written out one by
// one. A row left without bones or events takes the defaults of `Use`.
std::vector<Use> uses()
{
    const Names loops = {};
    const Names handAnimations = {"press", "time_use", "off", "backAfterOff", "back", "next_card"};
    const Names dropBones = {"card",    "number",  "fire",  "shine", "number2",
                             "number3", "number4", "glow2", "glow3", "glow4"};
    std::vector<Use> all = {
        {"gui-animations", "card_drop/anim", {"up"}, dropBones, {"face", "complete"}},
        {"gui-animations", "card_drop/anim", {"off"}},
        {"gui-animations", "card_upgrage/vfx", {"ani1"}, {"card"}, {"shirt", "card_upgrade", "complete"}},
        {"gui-animations-2", "open_chest/mainAnim", {"ani1"}, {"Layer 2"}, loops},
        {"gui-animations-2", "free_chest/mainAnim", {"ani1"}},
        {"gui-animations-2", "free_chest/mainAnim", {"ani2", "ani3"}, {}, loops},
        {"gui-animations-2", "fire/ani_fire", {"ani1"}, {}, loops},
        {"gui-animations-2", "card_up/mainAnim", {"ani1"}, {}, loops},
        {"gui-animations-2", "card_menu/mainAnim", {"on"}, {"back_card", "card", "card_info", "btn_use"}},
        {"gui-animations-2", "card_menu_1/mainAnim", {"on"}, {"back_card", "card", "card_info"}},
        {"gui-animations-2", "card_request_shine/mainAnim", {"ani1"}, {"btn", "shine"}, loops},
        {"gui-animations-2", "exp_wings/mainAnim", {"ani1"}, {"Layer 1"}},
        {"boss", "boss/boss_big_animation", {"ani1", "end"}, {"it_01"}},
        {"boss", "boss/boss_usual_animation", {"0"}, {}, loops},
        {"loader75", "mainAnim", {"0"}, {}, loops},
        {"pve-test-asset", "vfx_2", {"0", "1"}},
        {"pve-test-asset", "defence", {"0"}, {}, loops},
        {"mana-count", "mainAnim", {"0"}, {"numbers"}},
    };
    // Takes the row by value and fills in the armature for each name, so the armature given in the
    // row itself is never used.
    const auto addEach = [&](const Names& armatures, Use use) {
        for (const std::string& armature : armatures) {
            use.armature = armature;
            all.push_back(use);
        }
    };
    addEach({"card_drop/fire2", "card_drop/fire3", "card_drop/fire4", "card_drop/rays2", "card_drop/rays3",
             "card_drop/rays4"},
            {"gui-animations", "", {"0"}, {}, loops});
    addEach({"gold/mainAnim", "crystal/mainAnim", "exp/mainAnim"}, {"gui-animations-2", "", {"ani1"}, {"text"}});
    addEach({"smile1", "smile2", "smile3", "smile4"}, {"smiles", "", {"ani1"}});
    addEach({"line", "line2", "vfx_1", "fireball", "ice"}, {"pve-test-asset", "", {"0"}});
    addEach({"vfx1", "vfx2"}, {"battlewings", "", {"ani1"}, {}, loops});
    addEach({"spheres_blue", "spheres_red"}, {"battlewings", "", {"ani1"}});
    addEach({"vfx3", "vfx4"}, {"battlewings", "", {"ani1", "ani2", "ani3"}});
    addEach({"buttle/mainAnim_blue", "replay/mainAnim_blue", "replay/mainAnim_red"},
            {"hand-card", "", handAnimations, {"card"}});
    addEach({"replay/mainAnim", "replay/mainAnim_red"}, {"next-card", "", {"ani1"}, {"card"}});
    // Each chest is a library of its own, holding the same two armatures under the same names.
    for (const char* chest : {"free", "silver", "gold", "sphere", "magic", "giant", "super-magic"}) {
        all.push_back({chest, "chest", {"on"}, {"shine"}});
        all.push_back({chest, "chest", {"up"}, {}, {"show", "complete"}});
        all.push_back({chest, "shine", {"ani1"}, {}, loops});
    }
    return all;
}

class InterfaceArt : public test::StageFixture {
protected:
    InterfaceArt() : StageFixture(SHEET_WIDTH, SHEET_HEIGHT) {}

    // Loads a library on the first request and hands out the same one afterwards. `operator[]`
    // leaves a null entry for a new name, which is then filled through the reference. The frame
    // has to run before the library is used, because parsing ends in it.
    ExternalAssetLibrary& library(const std::string& name)
    {
        Ref<ExternalAssetLibrary>& library = _libraries[name];
        if (!library) {
            const std::string bytes = test::readFile(test::builtContentFolder() / "assets" / (name + ".mqal"));
            library = create<ExternalAssetLibrary>(Bytes(bytes.begin(), bytes.end()));
            library->parseData();
            runtime::runFrame();
        }
        return *library;
    }

    // Throws with all three names when the armature or the animation is missing, so that a
    // misspelt row in a table is easy to find. Advancing by zero applies the first frame, so
    // bounds and displays can be read at once.
    Ref<TBFastArmature> started(const std::string& file, const std::string& name, const std::string& animation)
    {
        const auto armature = library(file).createFastArmature(name);
        if (!armature || !armature->animation().gotoAndPlay(animation))
            throw std::runtime_error(file + " cannot play " + animation + " of " + name);
        armature->advanceTime(0);
        return armature;
    }

    // Collects labels and the end of the animation in one list, so their order can be checked.
    Names hearOneRound(TBFastArmature& armature)
    {
        Names heard;
        armature.onFrameEvent.addHandler({this, [&](const std::string& label) { heard.push_back(label); }});
        armature.onComplete.addHandler({this, [&] { heard.emplace_back("complete"); }});
        // Starts one frame below zero so that the armature is advanced past its length and not
        // just up to it. An animation of 18 frames gets at least 19 advances; otherwise an event
        // on the very last moment could be missed.
        for (double time = -FRAME_SECONDS; time < lengthOf(armature); time += FRAME_SECONDS)
            armature.advanceTime(FRAME_SECONDS);
        return heard;
    }

    // Needs an armature that has been started, since it reads the state of the last animation
    // played.
    static double lengthOf(TBFastArmature& armature) { return armature.animation().lastAnimationState()->totalTime(); }
    static Rectangle boundsOf(const Ref<TBFastArmature>& armature)
    {
        // Measured in the display's own space, so a position or scale given to the display does
        // not change the result.
        return armature->display()->getBounds(armature->display().get());
    }

private:
    std::map<std::string, Ref<ExternalAssetLibrary>> _libraries;
};

TEST_F(InterfaceArt, AnimationsSendWhatTheScreensWaitFor)
{
    for (const Use& use : uses()) {
        for (const std::string& animation : use.animations) {
            SCOPED_TRACE(use.library + ": " + use.armature + " " + animation);
            const auto armature = started(use.library, use.armature, animation);
            std::vector<Ref<gpu::Quad>> guests;
            for (const std::string& bone : use.bones) {
                // Read before the bone's picture is replaced, so this checks the art itself and
                // not the guest.
                EXPECT_GT(armature->getBone(bone).display()->width(), 0) << bone;
                // The guests are also kept in a list, to look for them once the round is over.
                armature->getBone(bone).setDisplay(guests.emplace_back(addQuad({0, 0, 10, 10})));
            }
            EXPECT_EQ(hearOneRound(*armature), use.heard);
            // A track that switched its bone's picture would have dropped what the screen put there.
            for (const auto& guest : guests)
                EXPECT_TRUE(armature->display()->contains(guest));
        }
    }
}

TEST_F(InterfaceArt, FirstFramesHaveTheBoxesThatLayoutsMeasure)
{
    // Compared exactly, since layouts rely on these numbers. The two lines are centred on their
    // origin, 30 to either side; one runs down from it and the other up.
    const std::tuple<std::string, std::string, std::string, Rectangle> boxes[] = {
        {"hand-card", "buttle/mainAnim_blue", "press", {0, 0, 200, 250}},
        {"hand-card", "replay/mainAnim_red", "time_use", {0, 0, 120, 150}},
        {"next-card", "replay/mainAnim", "ani1", {0, 0, 80, 100}},
        {"gui-animations", "card_upgrage/vfx", "ani1", {0, 0, 404, 500}},
        {"gui-animations-2", "open_chest/mainAnim", "ani1", {0, 0, 260, 240}},
        {"gui-animations-2", "free_chest/mainAnim", "ani3", {0, 0, 260, 240}},
        {"boss", "boss/boss_big_animation", "ani1", {0, 0, 300, 300}},
        {"pve-test-asset", "ice", "0", {0, 0, 90, 56}},
        {"pve-test-asset", "line", "0", {-30, 0, 60, 400}},
        {"pve-test-asset", "line2", "0", {-30, -400, 60, 400}},
    };
    for (const auto& [file, armature, animation, box] : boxes)
        EXPECT_EQ(boundsOf(started(file, armature, animation)), box) << armature;
}

TEST_F(InterfaceArt, FireballsShowNothingBetweenRains)
{
    // Not started yet, and already nothing may be visible. The same has to hold again after a full
    // round.
    EXPECT_EQ(library("pve-test-asset").createFastArmature("fireball")->display()->numChildren(), 0);
    const auto fireball = started("pve-test-asset", "fireball", "0");
    hearOneRound(*fireball);
    EXPECT_EQ(fireball->display()->numChildren(), 0);
}

TEST_F(InterfaceArt, TheNextCardOutlastsItsPauseInTheHand)
{
    for (const char* name : {"replay/mainAnim", "replay/mainAnim_red"})
        EXPECT_GT(lengthOf(*started("next-card", name, "ani1")), 0.3);
}

TEST_F(InterfaceArt, EachCrownClipShowsOneOrbMoreAndTheFirstFrameNone)
{
    // A bone counts only if it has a display and that display is inside the armature, so both ways
    // of hiding an orb give zero.
    const auto orbsShown = [](TBFastArmature& armature) {
        int shown = 0;
        for (const char* bone : {"orb1", "orb2", "orb3"}) {
            const auto display = armature.getBone(bone).display();
            shown += display && armature.display()->contains(display);
        }
        return shown;
    };
    for (const char* side : {"vfx3", "vfx4"}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(orbsShown(*started("battlewings", side, "ani1")), 0);
        for (int crowns = 1; crowns <= 3; ++crowns) {
            const auto armature = started("battlewings", side, "ani" + std::to_string(crowns));
            // Counted after the round because the orbs appear while it plays and have to stay:
            // "ani2" must end with two visible.
            hearOneRound(*armature);
            EXPECT_EQ(orbsShown(*armature), crowns);
        }
    }
}

TEST_F(InterfaceArt, HoldsThePicturesThatScreensAskFor)
{
    // From a library to the names that it must hold. More pictures than these are accepted.
    std::map<std::string, Names> pictures = {
        {"cards", {"cards/default.png", "cards/clone.png", "cards/clone_bg.png"}},
        {"tutorial", {"imgs/char_02.png", "imgs/tutor_cur_01.png", "imgs/tutor_01_pic_01.png"}},
        {"misc", {"market/gold_1", "market/gold_2", "market/gold_3", "market/energy"}},
        {"boss", {"boss/boss_random", "boss/boss_usual", "boss/boss_1", "boss/boss_2", "boss/boss_3", "boss/boss_4"}}};
    for (const std::string chest : {"Free", "Silver", "Gold", "Sphere", "Magic", "Giant", "Super magic"})
        pictures["misc"].insert(pictures["misc"].end(), {"chests/" + chest, "bigChests/" + chest});
    // The badge picker offers half as many ids as the library has pictures.
    for (std::size_t id = 0; id == 0 || 2 * id < library("clan-icons").getNames().size(); ++id) {
        for (const std::string folder : {"small/", "normal/"})
            pictures["clan-icons"].push_back(folder + std::to_string(id) + ".png");
    }
    for (const auto& [file, names] : pictures)
        EXPECT_THAT(library(file).getNames(), testing::IsSupersetOf(names)) << file;
}

/// Writes build/screenshots/motion-N.png: strips of moments of each animation, with a pale box where a screen's own
/// object would be.
class MotionSheets : public InterfaceArt {
protected:
    static constexpr int CELL = 150;
    static constexpr int MOMENTS = 6;
    // A strip is 6 x 150 = 900 wide, so two fit across 1800. With 1200 / 150 = 8 rows, a sheet
    // holds 16 strips.
    static constexpr int STRIPS_ACROSS = SHEET_WIDTH / (CELL * MOMENTS);
    static constexpr int STRIPS = STRIPS_ACROSS * (SHEET_HEIGHT / CELL);
    static constexpr std::uint32_t SHEET_COLOR = 0x2F2F6B;
    // Has to differ from the sheet's colour by more than the tolerance of `isNear`, or a screen's
    // object could not be told from the background.
    static constexpr std::uint32_t GUEST_COLOR = 0x8590BD;

    /// Gives the pixels that the strip may cover.
    Rectangle addStrip(const Use& use, const std::string& animation, int place)
    {
        // Kept in the fixture, so the armatures live on after this returns and until the sheet has
        // been drawn.
        const auto& moments = _strips.emplace_back(posedMoments(use, animation));
        Rectangle extent;
        for (const auto& armature : moments)
            extent = extent.united(boundsOf(armature));
        // One scale for the whole strip, taken from the box around all its moments, so that
        // movement and growth stay visible. An extent of 300 is halved, while a small one is not
        // enlarged. An empty box divides to infinity, and the scale is then 1.
        const double scale = std::min(1.0, CELL / std::max(extent.width, extent.height));
        // Strip 3 goes to the second half of the second row: column 3 % 2 * 6 = 6 and row 3 / 2 =
        // 1, which is the point (900, 150).
        const int firstColumn = place % STRIPS_ACROSS * MOMENTS;
        const int row = place / STRIPS_ACROSS;
        int column = firstColumn;
        for (const auto& armature : moments) {
            const Ref<gpu::Sprite>& display = armature->display();
            display->setScale(scale);
            // Takes away the scaled corner of the common box, so art that reaches left of or above
            // its origin still starts inside its cell.
            display->setPosition(column++ * CELL - extent.x * scale, row * CELL - extent.y * scale);
            root->addChild(display);
        }
        return {static_cast<double>(firstColumn * CELL), static_cast<double>(row * CELL), MOMENTS * CELL, CELL};
    }

    static bool isNear(std::uint32_t rgb, std::uint32_t expected)
    {
        constexpr int TOLERANCE = 2;
        for (const int shift : {0, 8, 16}) {
            // Both channels become signed first, because an unsigned difference below zero would
            // wrap to a huge value. Each channel may be off by 2: 0x6D still matches a blue of
            // 0x6B, but 0x6E does not.
            const int difference =
                static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
            if (std::abs(difference) > TOLERANCE)
                return false;
        }
        return true;
    }

    /// The pixels of the area that show something other than the sheet, and other than a screen's own object when
    /// `ownArt`.
    static int shownPixels(const gpu::BitmapData& sheet, const Rectangle& area, bool ownArt)
    {
        int count = 0;
        for (int y = trunc32(area.y); y < trunc32(area.bottom()); ++y) {
            for (int x = trunc32(area.x); x < trunc32(area.right()); ++x) {
                // Drops the alpha byte, as the colours compared with have none.
                const std::uint32_t rgb = sheet.getPixel32(x, y) & 0xFFFFFF;
                count += !isNear(rgb, SHEET_COLOR) && !(ownArt && isNear(rgb, GUEST_COLOR));
            }
        }
        return count;
    }

private:
    using Moments = std::vector<Ref<TBFastArmature>>;

    Moments posedMoments(const Use& use, const std::string& animation)
    {
        Moments moments;
        for (int moment = 0; moment < MOMENTS; ++moment) {
            // Every moment gets an armature of its own, because one display cannot stand in
            // several cells at once.
            const auto& armature = moments.emplace_back(started(use.library, use.armature, animation));
            if (!use.bones.empty()) {
                skeletal::Bone& bone = armature->getBone(use.bones.front());
                // Gives the pale box the size of the picture it replaces, and only on the first
                // bone of the list. It has to be in place before the armature is advanced to its
                // moment.
                bone.setDisplay(addQuad({0, 0, bone.display()->width(), bone.display()->height()}, GUEST_COLOR));
            }
            // The moments are spread evenly and include both ends: for one second they are 0, 0.2,
            // 0.4, 0.6, 0.8 and 1.
            armature->advanceTime(lengthOf(*armature) * moment / (MOMENTS - 1));
        }
        return moments;
    }

    std::vector<Moments> _strips;
};

TEST_F(MotionSheets, EveryAnimationCanBeDrawn)
{
    // Flattened to one entry per animation, so the strips can be dealt out to sheets by plain
    // index. Forty of them would fill two sheets and half of a third.
    std::vector<std::pair<Use, std::string>> strips;
    for (const Use& use : uses()) {
        for (const std::string& animation : use.animations)
            strips.emplace_back(use, animation);
    }
    for (std::size_t first = 0; first < strips.size(); first += STRIPS) {
        root->removeChildren();
        // Added first, so it lies under all the strips. It also gives the background the one known
        // colour that the pixel count compares with.
        addQuad({0, 0, SHEET_WIDTH, SHEET_HEIGHT}, SHEET_COLOR);
        std::vector<Rectangle> areas;
        for (std::size_t i = first; i < std::min(first + STRIPS, strips.size()); ++i)
            areas.push_back(addStrip(strips[i].first, strips[i].second, static_cast<int>(i - first)));
        const gpu::BitmapData sheet = test::screenshot();
        // An animation whose pictures are missing or never shown would leave its strip empty. One that only moves a
        // screen's objects shows nothing of its own.
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const auto& [use, animation] = strips[first + i];
            // Where a screen puts in its own object, the pale box counts as something shown,
            // because the animation may do no more than move it. Without such bones only the art
            // can fill the strip.
            EXPECT_GT(shownPixels(sheet, areas[i], use.bones.empty()), 0)
                << use.library << ": " << use.armature << " " << animation;
        }
        // Numbered from 1: the sheet that begins with strip 16 is 16 / 16 + 1 = 2.
        test::saveScreenshot("motion-" + std::to_string(first / STRIPS + 1));
    }
}

} // namespace
} // namespace mq::display
