/*
 * Parses a small sample asset file and follows it through pictures, sprites, fonts, armatures and
 * clips, judging them by callbacks, thrown messages, bounds and drawn pixels. Bytes go in through
 * the library's constructor, `parseData` starts the work, and a frame has to run before anything
 * can be built from the result. The fixture's handlers add letters to one string, so a single
 * comparison checks both how often and in what order they ran. The last tests parse several
 * libraries under related addresses, because what was announced or drawn for one address decides
 * how a later library's atlas is prepared.
 */
#include "frameworks/gpu/SimpleMultiAtlasMC.h"
#include "frameworks/gpu/TextureManager.h"
#include "frameworks/gpu/texture/browser/TextureTracker.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/SimpleStarMC.h"
#include "platform/gpu/BitmapFont.h"
#include "platform/runtime/Runtime.h"
#include "platform/skeletal/Factory.h"
#include "platform/skeletal/WorldClock.h"
#include "tests/support/Logged.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/StageFixture.h"
#include "tests/support/Thrown.h"
#include "tests/support/UncaughtErrors.h"

#include <GLES3/gl3.h>

namespace mq::display {
namespace {

using test::thrownBy;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs one frame because the parse is not finished when `parseData` returns. The result may still
// be unparsed if the file is broken, so a test that expects failure has to check `isParsed`
// itself. The url is set first because a failure is reported by it.
Ref<ExternalAssetLibrary> parsed(const skeletal::AssetFile& file, double scale = 1)
{
    const auto library = create<ExternalAssetLibrary>(writeAssetFile(file));
    library->url = "assets/sample";
    library->parseData({}, scale);
    runtime::runFrame();
    return library;
}

class AssetLibraryTest : public test::StageFixture {
protected:
    // Gives a handler that appends its letter to the shared `calls`. Two handlers with different
    // letters therefore show their order: "ds" means that d ran before s.
    Handler<> note(char letter)
    {
        return {this, [this, letter] { calls += letter; }};
    }

    // Loads the armature "flip" from the skeleton that is passed in, but takes its pictures from
    // the fixture's library. Tests can thus hand in a spoiled copy of the skeleton. A skeleton
    // that the light player refuses makes this throw.
    Ref<TBSimpleArmature> lightArmature(const skeletal::SkeletonData& skeleton)
    {
        const auto data = create<SimpleArmatureData>();
        data->load(skeleton, "flip", *library);
        const auto armature = create<TBSimpleArmature>();
        armature->load(data);
        return armature;
    }

    // Made anew for each test along with the fixture object, so a test may replace or change it
    // freely. The base class is constructed before it, so the stage is already there when the
    // parse runs a frame.
    Ref<ExternalAssetLibrary> library = parsed(test::sampleAsset());
    std::string calls;
};

TEST_F(AssetLibraryTest, RegistersBeforeItReportsTheParse)
{
    const auto manager = create<TextureManager>();
    library = create<ExternalAssetLibrary>(writeAssetFile(test::sampleAsset()), "");
    library->url = "u";
    library->onParseCompleteSignal.addHandler(note('s'));
    // The callback writes 'd' only if the manager already knows the texture, and '?' otherwise.
    // The expected "ds" therefore proves two things: textures are registered before the callback
    // runs, and the signal comes after the callback.
    library->parseData({this, [&] { calls += manager->hasTexture("red") ? 'd' : '?'; }}, 1, manager);
    EXPECT_FALSE(library->isParsed());
    runtime::runFrame();
    EXPECT_TRUE(library->isParsed());
    EXPECT_EQ(calls, "ds");
    EXPECT_EQ(library->name(), "u");
    // The names found are added behind those in the list passed in, and they keep their prefix.
    EXPECT_THAT(library->getNames("cards/", {"old"}), ElementsAre("old", "cards/green", "cards/blue"));
}

TEST_F(AssetLibraryTest, TheFilesScaleWinsAndTrimmedPicturesKeepTheirPlace)
{
    skeletal::AssetFile file = test::sampleAsset();
    // This file lets the argument decide: the picture, 10 wide at scale 1, becomes 10 / 2 = 5.
    EXPECT_EQ(parsed(file, 2)->createImage("red")->width(), 5);
    file.scale = 0.5;
    const auto image = root->addChild(parsed(file, 2)->createImage("trimmed"));
    // The bounds cover the picture as it was before trimming, at the file's scale of 0.5 and not
    // at the 2 passed in. The transparent margin belongs to them: nothing is drawn at (6, 10),
    // while (10, 10) is already red.
    EXPECT_EQ(image->bounds(), (Rectangle{0, 0, 40, 32}));
    EXPECT_THAT(test::colorAt(6, 10), test::IsColor(0));
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0xFF0000));
}

TEST_F(AssetLibraryTest, ABrokenPictureIsReportedByUrl)
{
    skeletal::AssetFile file = test::sampleAsset();
    // Keeps the first 50 bytes of the PNG, so the skeleton can be read but the atlas picture
    // cannot.
    file.atlas.png.resize(50);
    EXPECT_FALSE(parsed(file)->isParsed());
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre(HasSubstr("assets/sample")));
    // A creator left set by the failed parse would be recorded for textures that are tracked
    // later.
    EXPECT_FALSE(TextureTracker::currentCreator);
}

TEST_F(AssetLibraryTest, UnknownNamesFailInTheirOwnWords)
{
    // The messages are compared whole, spacing included. These three calls throw for an unknown
    // name, while the four below answer with null or false.
    EXPECT_EQ(thrownBy([&] { library->createTexture("x"); }), "Failed to create a texture xat atlasnull");
    EXPECT_EQ(thrownBy([&] { library->createImage("x"); }), "Can't create image: x from library: null");
    EXPECT_EQ(thrownBy([&] { library->createStarMC("x"); }), "can't build armature 'x'");
    EXPECT_FALSE(library->createArmature("x") || library->createFastArmature("x") || library->createSprite("x") ||
                 library->hasImage("x"));
}

TEST_F(AssetLibraryTest, BuildsStillSpritesNineSlicesAndFonts)
{
    const auto nest = library->createSprite("nest");
    const Point corner = nest->getChildByName("inner").as<gpu::Sprite>()->getChildByName("hand")->localToGlobal({});
    // The hand's origin passes through the transforms of both "inner" and "nest", so the point is
    // compared with a small tolerance and not exactly.
    EXPECT_NEAR((corner - Point{100, 3}).length(), 0, 1e-5);

    library->addSlice9Image("red", 3, 5, 3, 5, true);
    EXPECT_EQ(library->createSlice9Image("red")->width(), 8);

    library->addBitmapFont("f", "red", toBytes(R"(<font><info face="f" size="9"/><common lineHeight="9"/><chars>
        <char id="65" x="0" y="0" width="5" height="5" xoffset="0" yoffset="0" xadvance="5"/></chars></font>)"));
    library->registerBitmapFont("f");
    // Taking away a name that was not registered must leave the others alone. Fonts are found
    // through a static lookup that does not belong to this library, so "f" is taken away again
    // before the test ends.
    library->unregisterBitmapFont("other");
    EXPECT_TRUE(gpu::BitmapFont::find("f"));
    library->unregisterBitmapFont("f");
    EXPECT_FALSE(gpu::BitmapFont::find("f"));
}

TEST_F(AssetLibraryTest, DottedPathsReachNestedSlots)
{
    const auto nest = library->createArmature("nest");
    // Compares addresses: the dotted path has to give the very slot of the nested armature, not an
    // equal one.
    EXPECT_EQ(&nest->getSubSlot("inner.hand"), &nest->getSubArmature("inner")->getSlot("hand"));
    EXPECT_TRUE(nest->hasSubSlot("inner.hand"));
    EXPECT_FALSE(nest->getSubArmature("inner.hand"));
    EXPECT_EQ(thrownBy([&] { nest->hasSubSlot(""); }), "path is not defined");
    // Each message names the first part of the path that fails. In "inner.hand.x" that is "hand",
    // a slot that exists but holds no armature to go on through, so "x" is never looked up.
    // `hasSubSlot` answers false for all of these paths where `getSubSlot` throws.
    const std::pair<const char*, const char*> failures[] = {
        {"x", "slot 'x' is not found"},
        {"x.hand", "sub-slot 'x' is not found in path 'x.hand'"},
        {"inner.x", "sub-slot 'x' is not found in path 'inner.x'"},
        {"inner.hand.x", "sub-armature 'hand' is not found in path 'inner.hand.x'"},
        {"inner.", "invalid path: inner."},
    };
    for (const auto& [path, message] : failures) {
        EXPECT_EQ(thrownBy([&] { nest->getSubSlot(path); }), message);
        EXPECT_FALSE(nest->hasSubSlot(path));
    }
}

/// Makes the first armature fast and the ones nested in it regular, which no asset library does.
class MixedKindsFactory : public skeletal::Factory {
    Ref<skeletal::Armature> generateArmature(skeletal::ArmatureKind) override
    {
        // `std::exchange` hands back the old value while storing false, so only the first call
        // makes a fast armature. The kind asked for is ignored. This relies on the outer armature
        // being generated before those nested in it.
        if (std::exchange(_isFirst, false))
            return create<TBFastArmature>();
        return create<TBArmature>();
    }

    bool _isFirst = true;
};

TEST_F(AssetLibraryTest, AFastArmatureRefusesAPathThroughARegularOne)
{
    const auto factory = create<MixedKindsFactory>();
    factory->parseData(writeAssetFile(test::sampleAsset()), "mixed", note('p'));
    runtime::runFrame();
    // Stops here if the data has not been parsed, since nothing could be built from it.
    ASSERT_EQ(calls, "p");
    const auto nest = factory->buildArmature("nest", skeletal::ArmatureKind::Fast).as<TBFastArmature>();
    ASSERT_TRUE(nest);
    EXPECT_TRUE(nest->hasSubSlot("inner"));
    // "inner" is a slot of the fast armature itself and is found. Going on to "hand" would lead
    // through the regular armature, where `getSubSlot` throws and `hasSubSlot` only says no.
    EXPECT_EQ(thrownBy([&] { nest->getSubSlot("inner.hand"); }), "Smth wrong?!");
    EXPECT_FALSE(nest->hasSubSlot("inner.hand"));
}

TEST_F(AssetLibraryTest, OnlyFastArmaturesPassARenderLayerDown)
{
    const auto layer = create<gpu::RenderLayer>();
    // Sets the layer on the outer armature and reads it from a display one armature further in, so
    // the result shows whether the setting was passed down.
    const auto layerOfHand = [&](const Ref<TBArmatureBase>& nest, const Ref<gpu::RenderLayer>& given) {
        nest->setRenderLayer(given);
        return nest->getSubSlot("inner.hand").display()->renderLayer();
    };
    const auto fast = library->createFastArmature("nest");
    EXPECT_EQ(layerOfHand(fast, layer), layer.get());
    // Null has to travel down as well, or the nested display would stay in the old layer.
    EXPECT_EQ(layerOfHand(fast, nullptr), nullptr);
    EXPECT_EQ(layerOfHand(library->createArmature("nest"), layer), nullptr);
}

TEST_F(AssetLibraryTest, AClipPosesAtOnceAndLeavesTheWorldClockWhenStoppedOrDisposed)
{
    const auto& clock = skeletal::WorldClock::clock();
    const auto armature = library->createArmature("mover");
    const auto clip = create<StarMC>(armature);
    // No time has been advanced yet: constructing the clip is enough to pose the armature and put
    // it on the world clock.
    EXPECT_EQ(clip->getSubDisplay("hand")->localToGlobal({}).x, -2);
    EXPECT_TRUE(clock.contains(*armature));
    clip->gotoAndStop("slide", 0.25);
    // At 0.25 the hand stands 25 to the right of its first pose, from -2 to 23. A stopped clip has
    // left the clock, so running frames cannot move it on.
    EXPECT_EQ(clip->getSubDisplay("hand")->localToGlobal({}).x, 23);
    EXPECT_FALSE(clock.contains(*armature));
    // Plays again so that `dispose` is tried on a running clip and not on the stopped one.
    clip->gotoAndPlay("blink");
    EXPECT_EQ(clip->period(), 0.2);
    clip->dispose();
    EXPECT_FALSE(clock.contains(*armature));
    EXPECT_FALSE(clip->display());
}

TEST_F(AssetLibraryTest, TheLightPlayerCountsRoundsAndKeepsTheFrameItShowedLast)
{
    const auto light = lightArmature(library->getSkeletonData());
    light->onAnimationRoundComplete.addHandler(note('r'));
    light->onAnimationComplete.addHandler(note('c'));
    light->gotoAndPlay("run", 2);
    // A round lasts 300 ms. The times add up to 100, 250, 350, 750 and 1750 ms. At 350 the second
    // round has begun, hence the first "r". The step to 750 passes the end of the second and last
    // round at 600, which adds "r" and "c", and the image stays at (1, 0), where it was before
    // that step. The last step adds a single "r", however long it is, and no second "c".
    const std::tuple<double, Point, const char*> steps[] = {
        {100, {2, 0}, ""}, {150, {3, 7}, ""}, {100, {1, 0}, "r"}, {400, {1, 0}, "rrc"}, {1000, {1, 0}, "rrcr"}};
    for (const auto& [milliseconds, position, expectedCalls] : steps) {
        light->advanceTime(milliseconds);
        EXPECT_EQ(light->img()->position(), position);
        EXPECT_EQ(calls, expectedCalls);
    }

    calls.clear();
    for (const char* label : {"stay", "still"}) {
        light->gotoAndPlay(label, 1);
        // "stay" lasts 200 ms, so 150 ms do not end its only round, and no letter is expected for
        // either label.
        light->advanceTime(150);
        EXPECT_EQ(light->img()->bounds(), (Rectangle{1, 0, 10, 10}));
    }
    EXPECT_EQ(calls, "");
}

TEST_F(AssetLibraryTest, TheLightPlayerFindsItsFrameWhenTimeSkipsAFrameOrComesRoundToAnEarlierOne)
{
    const auto light = lightArmature(library->getSkeletonData());
    light->gotoAndPlay("run");
    // "run" shows (1, 0) until 100 ms, (2, 0) until 150 ms and (3, 7) until 300 ms, round after round.
    const std::pair<double, Point> steps[] = {{20, {1, 0}}, {200, {3, 7}}, {180, {2, 0}}, {60, {3, 7}}, {1050, {1, 0}}};
    for (const auto& [milliseconds, position] : steps) {
        light->advanceTime(milliseconds);
        EXPECT_EQ(light->img()->position(), position) << "after " << milliseconds << " ms more";
    }
}

TEST_F(AssetLibraryTest, TheLightPlayerRefusesBrokenFramesAndLogsAGap)
{
    // Each entry pairs a part of the expected message with a change that provokes it. The last two
    // go past either end of the slot's list of displays.
    const std::pair<const char*, void (*)(skeletal::AnimationData&)> cases[] = {
        {"needs a slot timeline", [](auto& run) { run.slotTimelines.clear(); }},
        {"fewer frames", [](auto& run) { run.boneTimelines[0].frames.pop_back(); }},
        {"no display 3", [](auto& run) { run.slotTimelines[0].frames[0].displayIndex = 3; }},
        {"no display -1", [](auto& run) { run.slotTimelines[0].frames[0].displayIndex = -1; }},
    };
    for (const auto& [problem, spoil] : cases) {
        // A fresh copy for each case, so the damage does not add up and the library's own data
        // stays whole.
        skeletal::SkeletonData skeleton = library->getSkeletonData();
        spoil(skeleton.armatures[2].animations[0]);
        EXPECT_THAT(thrownBy([&] { lightArmature(skeleton); }), HasSubstr(problem));
    }

    skeletal::SkeletonData skeleton = library->getSkeletonData();
    // The bone still has a frame that the slot now lacks. Loading accepts this, unlike the
    // opposite case above. At 200 ms, inside the frame that is gone, the player writes one note to
    // the log and does not throw.
    skeleton.armatures[2].animations[0].slotTimelines[0].frames.pop_back();
    const auto light = lightArmature(skeleton);
    light->gotoAndPlay("run");
    light->advanceTime(200);
    EXPECT_EQ(test::loggedNotes("getCurrentFrame error").size(), 1u);
}

TEST_F(AssetLibraryTest, ALightClipStartsItselfAndCountsSeconds)
{
    const auto clip = create<SimpleStarMC>();
    // Set before there is an armature, this transform does not reach the one given next: with 255
    // added to blue, the pixel below could not be pure red.
    clip->setColorTransform(gpu::ColorTransform{.blueOffset = 255});
    clip->setArmature(lightArmature(library->getSkeletonData()));
    root->addChild(clip->display());
    EXPECT_THAT(test::colorAt(6, 5), test::IsColor(0xFF0000));
    // Seconds here, where the light armature itself takes milliseconds: 0.1 reaches the second
    // frame, which is green. Half of 255 gives 0x80, and the red offset of 100 is 0x64.
    clip->advanceTime(0.1);
    clip->setColorTransform(gpu::ColorTransform{.greenMultiplier = 0.5, .redOffset = 100});
    EXPECT_THAT(test::colorAt(6, 5), test::IsColor(0x648000));
    EXPECT_EQ(clip->period(), 0.3);
    EXPECT_EQ(clip->lastAnimationName(), "run");
}

TEST_F(AssetLibraryTest, ALightArmaturesNewTintLeavesAStyleThatSomebodyElseHoldsAsItWas)
{
    const auto armature = lightArmature(library->getSkeletonData());
    armature->setColorTransform(gpu::ColorTransform{.redOffset = 100});
    // This reference makes the test a second holder of the style. The armature then has to make
    // another style for its next tint, or it would recolour whatever else uses this one.
    const Ref<gpu::MeshStyle> held = armature->img()->style();
    const gpu::ColorMatrix before = held->colorMatrix();
    armature->setColorTransform(gpu::ColorTransform{.blueOffset = 50});
    EXPECT_EQ(held->colorMatrix(), before);
    EXPECT_NE(armature->img()->style(), held);
}

TEST_F(AssetLibraryTest, ALightArmatureTintedAgainAfterAPauseRecoloursItsOwnStyle)
{
    const auto armature = lightArmature(library->getSkeletonData());
    armature->setColorTransform(gpu::ColorTransform{.redOffset = 100});
    // Weak on purpose: a strong reference would count as another holder, and the armature would
    // then make a new style instead of using its own again.
    const Weak<gpu::MeshStyle> first = armature->img()->style();
    armature->setColorTransform(std::nullopt);
    EXPECT_FALSE(armature->img()->style());
    armature->setColorTransform(gpu::ColorTransform{.blueOffset = 50});
    // Without this check, two null pointers would pass the comparison below.
    ASSERT_TRUE(armature->img()->style());
    EXPECT_EQ(armature->img()->style().get(), first.lock().get());
    // The matrix comes from the second transform alone; nothing of the earlier red offset is left
    // in it.
    EXPECT_EQ(armature->img()->style()->colorMatrix(),
              gpu::ColorMatrix::fromTransform(gpu::ColorTransform{.blueOffset = 50}));
}

TEST_F(AssetLibraryTest, AMultiAtlasClipPlayedOnceHidesItselfWhenItsLoopEnds)
{
    const auto clip = create<MultiAtlasMC>();
    clip->add(*library, "mover");
    // "slide" lasts one second. At 900 ms the handler has not run; 200 ms more pass the end at
    // 1000, and the clip hides itself from inside `advanceTime`.
    clip->setupPlayback("slide", 0, {clip, &MultiAtlasMC::hide});
    clip->advanceTime(900);
    EXPECT_TRUE(clip->visible());
    clip->advanceTime(200);
    EXPECT_FALSE(clip->visible());
}

TEST_F(AssetLibraryTest, AMultiAtlasClipShowsAndTintsTheOwnerOfTheLabel)
{
    const auto clip = create<MultiAtlasMC>();
    clip->add(*library, "mover");
    clip->add(*library, "flip");
    EXPECT_EQ(thrownBy([&] { clip->add(*library, "x"); }), "null Armature");
    // A label may belong to one armature only, so adding "flip" again collides with the labels it
    // brought the first time.
    EXPECT_EQ(thrownBy([&] { clip->add(*library, "flip"); }), "Overriding existing animation");

    clip->setColorTransform(gpu::ColorTransform{.redOffset = 9});
    // Starts at 200 ms. Another 2000 reach 2200 and pass the ends at 1000 and 2000, which matches
    // the two letters expected below.
    clip->setupPlayback("slide", 200, note('l'));
    const auto first = clip->getChildAt(0);
    clip->advanceTime(2000);
    EXPECT_EQ(clip->getStateTotalTime("slide"), 1);
    EXPECT_EQ(clip->getAnimDuration("run"), 0);
    // Goes on from the 2200 ms elapsed. With 300 more that is 2500, or eight rounds of 300 and 100
    // over, so "run" shows its second frame at x = 2.
    clip->setupPlayback("run", clip->elapsedTime());
    clip->advanceTime(300);
    EXPECT_EQ(calls, "ll");
    EXPECT_EQ(clip->bounds(), (Rectangle{2, 0, 10, 10}));
    // Another child is shown now. The tint has moved to it, and the one shown before must not keep
    // its filter.
    EXPECT_TRUE(clip->getChildAt(0)->filter());
    EXPECT_FALSE(first->filter());

    clip->clear();
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_FALSE(clip->hasLabel("run"));
    // Clearing drops the children and the labels but does not set this count back to zero.
    EXPECT_EQ(clip->factoryCount(), 3);
}

TEST_F(AssetLibraryTest, ALightMultiAtlasClipHoldsOneImageAndCallsBackOnceAnAdvance)
{
    // Held as the base type, so the light clip is used through the same calls as the full one.
    // Here adding "flip" twice is accepted and still leaves a single child.
    const Ref<MultiAtlasMC> clip = create<SimpleMultiAtlasMC>();
    clip->add(*library, "flip");
    clip->add(*library, "flip");
    EXPECT_EQ(clip->numChildren(), 1);
    EXPECT_EQ(clip->factoryCount(), 0);

    const auto layer = create<gpu::RenderLayer>();
    clip->setRenderLayer(layer);
    EXPECT_EQ(clip->getChildAt(0)->renderLayer(), layer.get());

    clip->setupPlayback("run", 50, note('l'));
    // From 50 to 950 ms the playback passes three ends, at 300, 600 and 900, but the handler is
    // called once. The elapsed time is not wrapped to the round.
    clip->advanceTime(900);
    EXPECT_EQ(calls, "l");
    EXPECT_EQ(clip->elapsedTime(), 950);
    EXPECT_EQ(clip->period(), 0.3);
    EXPECT_EQ(clip->getAnimDuration("stay"), 200);

    // The handler empties the clip in the middle of `advanceTime`, which has to cope with its
    // image being gone. Reaching exactly 300 ms already counts as the end.
    clip->setupPlayback("run", 0, {clip, &MultiAtlasMC::clear});
    clip->advanceTime(300);
    EXPECT_EQ(clip->numChildren(), 0);
}

TEST_F(AssetLibraryTest, TheTrackerListsLiveTexturesOldestFirst)
{
    const Ref<gpu::Texture> kept = gpu::Texture::empty(1, 1);
    TextureTracker::addEntry(kept);
    TextureTracker::addEntry(library->createTexture("red"));
    TextureTracker::currentCreator = "me";
    TextureTracker::addEntry(kept);
    // Nobody owns this texture once the call returns. It must be missing from the list, which
    // shows that the tracker does not keep textures alive.
    TextureTracker::addEntry(gpu::Texture::empty(1, 1));
    const auto infos = TextureTracker::getInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].texture, kept);
    EXPECT_EQ(infos[1].creator, "me");
}

TEST(TextureInfo, ComparesByTheMillisecondOfCreation)
{
    const TextureInfo older{nullptr, 1000, "a"};
    const TextureInfo newer{nullptr, 1250, "b"};
    // The result is the difference of the two times, 1000 - 1250 = -250, so sorting by it puts
    // older textures first. Neither the texture nor the creator takes part.
    EXPECT_EQ(TextureInfo::copmareByCreationStamp(older, newer), -250);
    EXPECT_EQ(TextureInfo::copmareByCreationStamp(newer, older), 250);
    EXPECT_EQ(TextureInfo::copmareByCreationStamp(older, TextureInfo{nullptr, 1000, "c"}), 0);
}

/// How many reduced copies the GL texture of the library's atlas is set to have once its picture is sent.
int reducedCopiesSent(const ExternalAssetLibrary& library)
{
    const Ref<gpu::Texture> texture = library.createTexture("red");
    // Starts at -1 so that a query that writes nothing cannot pass for "no copies".
    GLint last = -1;
    // Binds the root because "red" is only a region of the atlas, and the copies belong to the
    // whole GL texture. The highest level equals their number, since level 0 is the full picture.
    glBindTexture(GL_TEXTURE_2D, texture->root()->bind(0));
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &last);
    return last;
}

TEST_F(AssetLibraryTest, AnAtlasOnceDrawnSmallOrExpectedToBeComesWithItsReducedCopies)
{
    const auto parsedFrom = [](const std::string& url) {
        const auto parsing = create<ExternalAssetLibrary>(writeAssetFile(test::sampleAsset()));
        parsing->url = url;
        parsing->parseData();
        runtime::runFrame();
        return parsing;
    };
    const auto first = parsedFrom("https://one.example:8443/assets/sample.mqal");
    EXPECT_EQ(reducedCopiesSent(*first), 0);
    // This drawing has to come before the next parse from the same path, which is expected to
    // bring a copy because of it.
    root->addChild(first->createImage("red"))->setScale(0.25);
    EXPECT_THAT(test::colorAt(1, 1), test::IsColor(0xFF0000));
    runtime::runFor(2000);

    // The same library from another address of the server; another library is not drawn small yet.
    const auto again = parsedFrom("http://two.example/assets/sample.mqal");
    // 30 x 10 halves to 15 x 5, and odd sides stop it there. The scheme, host and port differ from
    // the first address, so only the path can have matched.
    EXPECT_EQ(reducedCopiesSent(*again), 1) << "the 30 x 10 atlas halves evenly once";
    EXPECT_EQ(reducedCopiesSent(*parsedFrom("http://two.example/assets/other.mqal")), 0);

    root->removeChildren();
    root->addChild(again->createImage("red"))->setScale(0.25);
    EXPECT_THAT(test::colorAt(1, 1), test::IsColor(0xFF0000));

    // One that the game expects to draw small has them before this device has drawn it so, from any address.
    ExternalAssetLibrary::expectDrawnSmall("https://one.example:8443/assets/expected.mqal");
    const auto expected = parsedFrom("http://two.example/assets/expected.mqal");
    EXPECT_EQ(reducedCopiesSent(*expected), 1);
    root->removeChildren();
    root->addChild(expected->createImage("red"))->setScale(0.25);
    EXPECT_THAT(test::colorAt(1, 1), test::IsColor(0xFF0000));
}

TEST_F(AssetLibraryTest, AnAtlasOnThePagesIsPlacedByTheSmallestSizeThatThisDeviceHasDrawnItAt)
{
    // Has to come before the parse. It names one server, but the libraries fetched from the other
    // one are placed on pages too.
    ExternalAssetLibrary::shareSheetPages("https://one.example/assets/shared.mqal", "troops");
    const auto parsedFrom = [](const std::string& host) {
        const auto parsing = create<ExternalAssetLibrary>(writeAssetFile(test::sampleAsset()));
        parsing->url = host + "/assets/shared.mqal";
        parsing->parseData();
        runtime::runFrame();
        return parsing;
    };
    // Null means that the atlas has a texture of its own. The page is only compared, and `first`
    // and `second` are both still held then, so equal pointers would really mean the same page.
    const auto pageOf = [](const ExternalAssetLibrary& library) -> const gpu::RootTexture* {
        const gpu::Texture::PagePlace* place = library.createTexture("red")->pagePlace();
        return place ? place->page : nullptr;
    };
    // Removes what was drawn before, so that only the given scale is on the stage.
    const auto drawnAt = [this](ExternalAssetLibrary& library, double scale) {
        root->removeChildren();
        root->addChild(library.createImage("red"))->setScale(scale);
        EXPECT_THAT(test::colorAt(0, 0), test::IsColor(0xFF0000)) << scale;
        runtime::runFor(2000);
    };

    // At half its size, then from another address of the server.
    const auto first = parsedFrom("https://one.example");
    ASSERT_NE(pageOf(*first), nullptr);
    // 0.3 lies between a quarter and a half, so the half-size copy serves it. In the same way 0.15
    // below calls for the quarter-size copy.
    drawnAt(*first, 0.3);
    const auto second = parsedFrom("http://two.example");
    ASSERT_NE(pageOf(*second), nullptr);
    EXPECT_NE(pageOf(*second), pageOf(*first)) << "onto a page that goes up with its reduced copies";

    // At a quarter, which the 30 x 10 atlas does not halve evenly to: an atlas of its own, with its copies.
    drawnAt(*second, 0.15);
    const auto third = parsedFrom("http://two.example");
    EXPECT_EQ(pageOf(*third), nullptr);
    EXPECT_EQ(reducedCopiesSent(*third), 1);
    // Draws it once more to see that the colour is right even with fewer copies than the scale
    // asks for.
    drawnAt(*third, 0.15);
}

TEST_F(AssetLibraryTest, ALibraryNamedToBeDecodedWhenAskedForKeepsItsPicturePackedUntilThenFromAnyAddress)
{
    // Has to be called before the library is parsed, because the parse is what would otherwise
    // unpack the picture.
    ExternalAssetLibrary::decodeWhenAskedFor("https://one.example:8443/assets/packed.mqal");
    const auto packed = create<ExternalAssetLibrary>(writeAssetFile(test::sampleAsset()));
    packed->url = "http://two.example/assets/packed.mqal";
    packed->parseData();
    runtime::runFrame();
    // A texture of its own that holds no pixels yet; the ordinary library's holds them until it is sent.
    EXPECT_EQ(packed->createTexture("red")->root()->waitingBytes(), 0);
    EXPECT_GT(library->createTexture("red")->root()->waitingBytes(), 0);
    // Drawing is what asks for the pixels. At four times its size, the point (20, 20) shows pixel
    // (5, 5) of the picture.
    root->addChild(packed->createImage("cards/green"))->setScale(4);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
}

} // namespace
} // namespace mq::display
