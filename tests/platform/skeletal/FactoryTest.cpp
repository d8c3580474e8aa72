// When the asset files that wait to be parsed are parsed.

#include "platform/skeletal/Factory.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/PixelBuffer.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "tests/support/DriverPixels.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/StageFixture.h"
#include "tests/support/UncaughtErrors.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace mq::skeletal {
namespace {

using testing::ElementsAre;

struct FactoryTest : test::StageFixture {
    /// Records the frame in which it is parsed; the parse seems to have taken `milliseconds`.
    void askForParse(int milliseconds = 0, const std::function<void()>& then = {})
    {
        parse(writeAssetFile(test::sampleAsset()), false, milliseconds, then);
    }

    void parse(Bytes file, bool packed, int milliseconds = 0, const std::function<void()>& then = {})
    {
        factories.push_back(create<Factory>());
        factories.back()->decodesWhenAskedFor = packed;
        factories.back()->parseData(std::move(file), "sample", {this, [=, this] {
                                                                    if (milliseconds > 0)
                                                                        runtime::advanceVirtualTime(milliseconds);
                                                                    parsedIn.push_back(runtime::frameNumber());
                                                                    if (then)
                                                                        then();
                                                                }});
    }

    std::vector<Ref<Factory>> factories;
    std::vector<std::int64_t> parsedIn;
};

TEST_F(FactoryTest, ParsesWaitForTheNextFrameAndAFrameThatHasParsedAWhileLeavesTheRestToTheNext)
{
    const std::int64_t next = runtime::frameNumber() + 1;
    askForParse();
    askForParse(30, [this] { askForParse(); });
    askForParse();
    askForParse();
    EXPECT_THAT(parsedIn, ElementsAre());

    runtime::runFrame();
    EXPECT_THAT(parsedIn, ElementsAre(next, next));
    runtime::runFrame();
    // The one that the slow parse asked for has waited for this frame too.
    EXPECT_THAT(parsedIn, ElementsAre(next, next, next + 1, next + 1, next + 1));
    EXPECT_TRUE(factories.back()->getDefaultTextureAtlas());
}

TEST_F(FactoryTest, OfADozenFilesForSharedPagesAskedForAtOnceOnlyTheFirstFourAreDecodedBeforeTheFrameBuildsThem)
{
    // 1024 by 512 pixels, 2 MB: large enough to take memory of its own, page by page as it is decoded.
    constexpr int WIDTH = 1024;
    constexpr int HEIGHT = 512;
    constexpr std::int64_t PICTURE_BYTES = std::int64_t{WIDTH} * HEIGHT * 4;
    AssetFile large = test::sampleAsset();
    gpu::BitmapData picture(WIDTH, HEIGHT);
    picture.fillRect({0, 0, WIDTH, HEIGHT / 2}, 0xFF336699);
    large.atlas.width = WIDTH;
    large.atlas.height = HEIGHT;
    large.atlas.png = picture.toPng();
    const Bytes file = writeAssetFile(large);
    const auto decodedBytes = [before = gpu::PixelBuffer::largeBuffers().residentBytes] {
        return gpu::PixelBuffer::largeBuffers().residentBytes - before;
    };

    // Their pictures go onto the pages of a group, and are dropped once there.
    for (int i = 0; i < 12; ++i) {
        factories.push_back(create<Factory>());
        factories.back()->pageGroup = "troops";
        factories.back()->parseData(file, "sample", {this, [this] { parsedIn.push_back(runtime::frameNumber()); }});
    }
    // One behind them with an atlas of its own, which keeps its picture until it is sent, is decoded at once.
    parse(file, false);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (decodedBytes() < 5 * PICTURE_BYTES && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Time for the decoding threads to begin another, had they been given one.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(decodedBytes(), 5 * PICTURE_BYTES);

    // On the virtual clock they are all built in the next frame all the same, each decoded once the one before it is.
    runtime::runFrame();
    EXPECT_EQ(parsedIn.size(), 13U);
    EXPECT_EQ(factories[11]->getDefaultTextureAtlas()->texture()->width(), WIDTH);
}

/// With a window, so that pictures can be sent to the GPU.
struct FactoryOnScreen : FactoryTest {
    FactoryOnScreen()
    {
        runtime::settings().windowWidth = 200;
        runtime::settings().windowHeight = 300;
        runtime::Stage::instance().openWindow("Test");
    }

    gpu::RootTexture& atlasOf(std::size_t parse) const
    {
        return *factories.at(parse)->getDefaultTextureAtlas()->texture()->root();
    }
};

TEST_F(FactoryOnScreen, UntilTheFirstScreenStandsAnAtlasIsSentByTheFrameThatDrawsItOrElseInSpareTime)
{
    askForParse();
    askForParse();
    runtime::runFrame();
    EXPECT_FALSE(atlasOf(0).isUploaded());
    root->addChild(create<gpu::Image>(factories[0]->getDefaultTextureAtlas()->texture()));
    runtime::runFrame();
    EXPECT_TRUE(atlasOf(0).isUploaded());
    EXPECT_FALSE(atlasOf(1).isUploaded());

    gpu::Renderer::instance().allowWarmUps();
    for (int frame = 0; frame < test::PREPARING_FRAMES && !atlasOf(1).isUploaded(); ++frame)
        runtime::runFrame();
    EXPECT_TRUE(atlasOf(1).isUploaded());
    // From then on an atlas is sent as it is parsed.
    askForParse();
    runtime::runFrame();
    EXPECT_TRUE(atlasOf(2).isUploaded());
}

/// The sample's atlas picture with the first byte of its pixels' stream changed, under a good checksum of the file.
Bytes withDamagedStream()
{
    AssetFile file = test::sampleAsset();
    Bytes& png = file.atlas.png;
    const std::string_view data(reinterpret_cast<const char*>(png.data()), png.size());
    const std::size_t stream = data.find("IDAT");
    png.at(stream + 4) ^= 0xFF;
    return writeAssetFile(file);
}

TEST_F(FactoryOnScreen, AnAtlasLeftPackedIsDecodedOnlyOnceAPictureIsAskedForOrItIsToldToThenSentInSpareTime)
{
    for (int parse = 0; parse < 3; ++parse)
        this->parse(writeAssetFile(test::sampleAsset()), true);
    runtime::runFrame();
    gpu::Renderer::instance().allowWarmUps();
    for (int frame = 0; frame < test::PREPARING_FRAMES; ++frame)
        runtime::runFrame();
    for (std::size_t parse = 0; parse < 3; ++parse) {
        EXPECT_FALSE(atlasOf(parse).isUploaded());
        EXPECT_EQ(atlasOf(parse).waitingBytes(), 0);
    }

    const Ref<gpu::Texture> green = factories[0]->getTexture("cards/green");
    factories[1]->decodeAhead();
    EXPECT_FALSE(factories[2]->getTexture("unknown"));
    for (int frame = 0; frame < test::PREPARING_FRAMES && !(atlasOf(0).isUploaded() && atlasOf(1).isUploaded());
         ++frame) {
        // The decoding thread's turn.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime::runFrame();
    }
    EXPECT_TRUE(atlasOf(0).isUploaded());
    EXPECT_TRUE(atlasOf(1).isUploaded());
    EXPECT_FALSE(atlasOf(2).isUploaded());
    EXPECT_EQ(atlasOf(0).lastDrawnFrame(), -1);
    root->addChild(create<gpu::Image>(green))->setScale(4);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
}

TEST_F(FactoryOnScreen, AFrameThatDrawsAPackedAtlasFirstWaitsForItsPixels)
{
    parse(writeAssetFile(test::sampleAsset()), true);
    runtime::runFrame();
    root->addChild(create<gpu::Image>(factories[0]->getTexture("cards/blue")))->setScale(4);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x0000FF));
    EXPECT_TRUE(atlasOf(0).isUploaded());
}

TEST_F(FactoryOnScreen, APackedPictureCutShortIsRefusedByTheParseAndOneDamagedWithinIsReportedWhenItIsDecoded)
{
    AssetFile cut = test::sampleAsset();
    cut.atlas.png.resize(50);
    parse(writeAssetFile(cut), true);
    runtime::runFrame();
    EXPECT_FALSE(factories[0]->getDefaultTextureAtlas());
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre(testing::HasSubstr("sample")));

    parse(withDamagedStream(), true);
    runtime::runFrame();
    EXPECT_THAT(parsedIn, ElementsAre(runtime::frameNumber()));
    root->addChild(create<gpu::Image>(factories[1]->getTexture("red")))->setScale(4);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre(testing::HasSubstr("sample")));
    // Once: the picture stays clear.
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0));
}

/// Atlases that leave the driver and come back: each of the sample, parsed as it is or left packed.
struct AtlasesAway : FactoryOnScreen {
    AtlasesAway() { gpu::Renderer::instance().allowWarmUps(); }

    /// Runs frames, giving the decoding threads their turn, until `done` or for as long as a screen prepares.
    void runFramesUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < test::PREPARING_FRAMES && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            runtime::runFrame();
        }
    }

    /// They leave one a frame.
    void sendAwayUnusedSince(std::int64_t frame)
    {
        Factory::sendAwayAtlasesUnusedSince(frame);
        for (std::size_t parse = 0; parse <= factories.size(); ++parse)
            runtime::runFrame();
    }

    void show(std::size_t parse, const char* picture = "cards/blue")
    {
        root->addChild(create<gpu::Image>(factories.at(parse)->getTexture(picture)))->setScale(4);
    }

    /// Its picture and reduced copies as the driver holds them, drawn small.
    std::vector<gpu::BitmapData> levels(std::size_t parse) const
    {
        gpu::RootTexture& atlas = atlasOf(parse);
        const unsigned name = atlas.bind(gpu::RootTexture::LAST_REDUCED_LEVEL);
        std::vector<gpu::BitmapData> read = test::reducedCopiesIn(name, atlas.pixelWidth(), atlas.pixelHeight());
        read.insert(read.begin(), test::levelOf(name, 0, atlas.pixelWidth(), atlas.pixelHeight()));
        return read;
    }

    /// Three atlases, each drawn once and then no more, have left the driver.
    void drawThreeThenSendThemAway()
    {
        for (int parse = 0; parse < 3; ++parse)
            askForParse();
        runtime::runFrame();
        for (std::size_t parse = 0; parse < 3; ++parse)
            show(parse);
        runtime::runFrame();
        root->removeChildren();
        sendAwayUnusedSince(runtime::frameNumber() + 1);
    }
};

TEST_F(AtlasesAway, ThoseUnusedSinceAFrameLeaveAndThoseDrawnBeforeComeBackOneAFrameWithTheirReducedCopies)
{
    for (int parse = 0; parse < 4; ++parse)
        askForParse();
    runtime::runFrame();
    // Drawn small, then no more; drawn later; asked for later; never drawn, sent in spare time.
    atlasOf(0).bind(gpu::RootTexture::LAST_REDUCED_LEVEL);
    runFramesUntil([this] { return atlasOf(3).isUploaded(); });
    ASSERT_TRUE(atlasOf(3).isUploaded());
    const std::int64_t since = runtime::frameNumber() + 1;
    runtime::runFrame();
    show(1);
    const Ref<gpu::Texture> asked = factories[2]->getTexture("red");
    runtime::runFrame();

    sendAwayUnusedSince(since);
    EXPECT_FALSE(atlasOf(0).isUploaded());
    EXPECT_EQ(atlasOf(0).driverBytes(), 0);
    EXPECT_TRUE(atlasOf(1).isUploaded());
    EXPECT_TRUE(atlasOf(2).isUploaded());
    EXPECT_FALSE(atlasOf(3).isUploaded());
    EXPECT_EQ(atlasOf(0).waitingBytes() + atlasOf(3).waitingBytes(), 0);

    Factory::bringBackAtlases();
    runFramesUntil([this] { return atlasOf(0).isUploaded(); });
    EXPECT_TRUE(atlasOf(0).isUploaded());
    // Made on the decoding thread, sent with the picture: no drawing has asked for them since.
    EXPECT_GT(atlasOf(0).storedLevels(), 0);
    EXPECT_FALSE(atlasOf(3).isUploaded());
    root->removeChildren();
    show(0, "cards/green");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
}

TEST_F(AtlasesAway, AFrameThatDrawsOneWhileAwayWaitsForItsPixels)
{
    askForParse();
    parse(writeAssetFile(test::sampleAsset()), true);
    runtime::runFrame();
    show(0);
    show(1, "red");
    runtime::runFrame();
    root->removeChildren();
    sendAwayUnusedSince(runtime::frameNumber() + 1);
    ASSERT_FALSE(atlasOf(0).isUploaded());
    ASSERT_FALSE(atlasOf(1).isUploaded());

    show(1, "red");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0xFF0000));
    root->removeChildren();
    show(0);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x0000FF));
    EXPECT_TRUE(atlasOf(0).isUploaded());
}

TEST_F(AtlasesAway, AFrameThatDrawsOneWhileItIsBeingDecodedBackWaitsForThatDecodingAndTheRestStillCome)
{
    askForParse();
    askForParse();
    runtime::runFrame();
    show(0);
    show(1, "cards/green");
    runtime::runFrame();
    root->removeChildren();
    sendAwayUnusedSince(runtime::frameNumber() + 1);

    Factory::bringBackAtlases();
    // The first is on its way back, the second waits its turn.
    runtime::runFrame();
    show(0);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x0000FF));
    ASSERT_FALSE(atlasOf(1).isUploaded());
    runFramesUntil([this] { return atlasOf(1).isUploaded(); });
    EXPECT_TRUE(atlasOf(1).isUploaded());
    root->removeChildren();
    show(1, "cards/green");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre());
}

TEST_F(AtlasesAway, OneDisposedWhileAwayOrWhileComingBackIsPassedOverAndTheRestComeBack)
{
    drawThreeThenSendThemAway();

    atlasOf(0).dispose();
    Factory::bringBackAtlases();
    // The next frame begins decoding the first that is still there, which goes before it is back.
    runtime::runFrame();
    atlasOf(1).dispose();
    runFramesUntil([this] { return atlasOf(2).isUploaded(); });
    EXPECT_TRUE(atlasOf(2).isUploaded());
    EXPECT_FALSE(atlasOf(0).isUploaded());
    EXPECT_FALSE(atlasOf(1).isUploaded());
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre());
}

TEST_F(AtlasesAway, ThoseStillComingBackWhenTheNextBattleStandsStayAwayUntilTheMenusReturnAgain)
{
    drawThreeThenSendThemAway();

    Factory::bringBackAtlases();
    // The first is being decoded when the next battle stands, which draws none of them: the others stay away.
    runtime::runFrame();
    sendAwayUnusedSince(runtime::frameNumber() + 1);
    const auto allBack = [this] {
        return atlasOf(0).isUploaded() && atlasOf(1).isUploaded() && atlasOf(2).isUploaded();
    };
    runFramesUntil(allBack);
    EXPECT_FALSE(atlasOf(1).isUploaded());
    EXPECT_FALSE(atlasOf(2).isUploaded());

    Factory::bringBackAtlases();
    runFramesUntil(allBack);
    EXPECT_TRUE(atlasOf(0).isUploaded());
    EXPECT_TRUE(atlasOf(1).isUploaded());
    EXPECT_TRUE(atlasOf(2).isUploaded());
    show(2, "cards/green");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
}

TEST_F(AtlasesAway, ThoseNeverDrawnAndNotAskedForSinceAFrameLeaveAtOnceAndComeBackWhenDrawn)
{
    for (int parse = 0; parse < 3; ++parse)
        askForParse();
    runtime::runFrame();
    // Drawn once; asked for by what was prepared and never shown; asked for since.
    show(0);
    runtime::runFrame();
    root->removeChildren();
    factories[1]->getTexture("red");
    runtime::runFrame();
    const std::int64_t since = runtime::frameNumber() + 1;
    runtime::runFrame();
    factories[2]->getTexture("red");

    Factory::sendAwayAtlasesNeverDrawn(since);
    EXPECT_TRUE(atlasOf(0).isUploaded());
    EXPECT_FALSE(atlasOf(1).isUploaded());
    EXPECT_EQ(atlasOf(1).driverBytes() + atlasOf(1).waitingBytes(), 0);
    EXPECT_TRUE(atlasOf(2).isUploaded());

    // The menus bring back only what they had drawn.
    Factory::bringBackAtlases();
    runFramesUntil([this] { return atlasOf(1).isUploaded(); });
    EXPECT_FALSE(atlasOf(1).isUploaded());
    show(1, "cards/green");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
    EXPECT_TRUE(atlasOf(1).isUploaded());
}

TEST_F(AtlasesAway, OneThatComesBackHasItsPictureAndReducedCopiesToTheBitAsBefore)
{
    // Reduced by the drawing that first showed it small; decoded when first drawn, and reduced then.
    askForParse();
    parse(writeAssetFile(test::sampleAsset()), true);
    runtime::runFrame();
    const std::vector<std::vector<gpu::BitmapData>> before{levels(0), levels(1)};
    runtime::runFrame();
    sendAwayUnusedSince(runtime::frameNumber() + 1);
    ASSERT_FALSE(atlasOf(0).isUploaded());
    ASSERT_FALSE(atlasOf(1).isUploaded());

    Factory::bringBackAtlases();
    runFramesUntil([this] { return atlasOf(0).isUploaded() && atlasOf(1).isUploaded(); });
    for (std::size_t parse = 0; parse < 2; ++parse) {
        ASSERT_TRUE(atlasOf(parse).isUploaded()) << parse;
        EXPECT_TRUE(levels(parse) == before[parse]) << parse;
    }
}

TEST_F(AtlasesAway, OneWhosePixelsWereChangedAfterTheyCameStaysInTheDriver)
{
    const std::vector<std::function<void(gpu::RootTexture&)>> changes{
        [](gpu::RootTexture& atlas) { atlas.uploadBitmapData(gpu::BitmapData(2, 2, 0xFFFFFFFF)); },
        [](gpu::RootTexture& atlas) { atlas.copyPixels(gpu::BitmapData(2, 2, 0xFFFFFFFF), {0, 0, 2, 2}, {4, 4}); },
        [](gpu::RootTexture& atlas) { atlas.clear(); },
    };
    for (std::size_t parse = 0; parse < changes.size(); ++parse)
        askForParse();
    runtime::runFrame();
    for (std::size_t parse = 0; parse < changes.size(); ++parse) {
        atlasOf(parse).bind(0);
        changes[parse](atlasOf(parse));
    }
    runtime::runFrame();
    sendAwayUnusedSince(runtime::frameNumber() + 1);
    for (std::size_t parse = 0; parse < changes.size(); ++parse)
        EXPECT_TRUE(atlasOf(parse).isUploaded()) << parse;
}

TEST_F(AtlasesAway, WhereTheStorageTakesNoFileThePictureIsKeptInMemoryAndComesBackWhole)
{
    std::filesystem::create_directories(runtime::settings().home / "storage");
    std::ofstream(runtime::settings().home / "storage" / "atlases") << "not a folder";
    askForParse();
    runtime::runFrame();
    show(0, "cards/green");
    runtime::runFrame();
    root->removeChildren();
    sendAwayUnusedSince(runtime::frameNumber() + 1);
    ASSERT_FALSE(atlasOf(0).isUploaded());

    Factory::bringBackAtlases();
    runFramesUntil([this] { return atlasOf(0).isUploaded(); });
    EXPECT_TRUE(atlasOf(0).isUploaded());
    show(0, "cards/green");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre());
}

TEST_F(AtlasesAway, OneWhosePackedPictureIsDamagedStaysClearWhenItComesBack)
{
    parse(withDamagedStream(), true);
    runtime::runFrame();
    show(0, "red");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre(testing::HasSubstr("sample")));
    root->removeChildren();
    runtime::runFrame();

    sendAwayUnusedSince(runtime::frameNumber() + 1);
    ASSERT_FALSE(atlasOf(0).isUploaded());
    Factory::bringBackAtlases();
    runFramesUntil([this] { return atlasOf(0).isUploaded(); });
    EXPECT_TRUE(atlasOf(0).isUploaded());
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre(testing::HasSubstr("sample")));
    show(0, "red");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0));
}

TEST_F(AtlasesAway, WhatIsAskedForWhileDecodingsAreHeldWaitsForTheReleaseThenComesOneAtATimeInTheOrderAsked)
{
    for (int parse = 0; parse < 4; ++parse)
        this->parse(writeAssetFile(test::sampleAsset()), true);
    runtime::runFrame();
    Factory::holdDecodingsAsked();
    // Asked for ahead, then by a picture, then again; the third not at all.
    factories[1]->decodeAhead();
    factories[0]->getTexture("cards/green");
    factories[1]->getTexture("red");
    runFramesUntil([this] { return atlasOf(0).isUploaded() || atlasOf(1).isUploaded(); });
    for (std::size_t parse = 0; parse < 3; ++parse) {
        EXPECT_FALSE(atlasOf(parse).isUploaded());
        EXPECT_EQ(atlasOf(parse).waitingBytes(), 0);
    }
    // A frame that draws one does not wait for the release.
    show(3);
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x0000FF));
    root->removeChildren();

    Factory::releaseDecodingsAsked();
    std::map<std::size_t, std::int64_t> sentIn;
    runFramesUntil([&] {
        for (std::size_t parse = 0; parse < 3; ++parse) {
            if (atlasOf(parse).isUploaded())
                sentIn.try_emplace(parse, runtime::frameNumber());
        }
        return sentIn.size() == 2;
    });
    ASSERT_EQ(sentIn.size(), 2U);
    // The second is decoded only once the first has been sent, a frame after it at the soonest: decoded together,
    // they would go up in frames one after the other.
    EXPECT_GE(sentIn.at(0) - sentIn.at(1), 2);
    runFramesUntil([this] { return atlasOf(2).isUploaded(); });
    EXPECT_FALSE(atlasOf(2).isUploaded());
    // Released, an ask decodes at once.
    factories[2]->getTexture("red");
    runFramesUntil([this] { return atlasOf(2).isUploaded(); });
    EXPECT_TRUE(atlasOf(2).isUploaded());
}

TEST_F(AtlasesAway, ThoseAskedForTwiceOrDrawnWhileHeldComeAndOneDisposedWhileHeldIsPassedOver)
{
    for (int parse = 0; parse < 4; ++parse)
        this->parse(writeAssetFile(test::sampleAsset()), true);
    runtime::runFrame();
    Factory::releaseDecodingsAsked();
    EXPECT_FALSE(Factory::holdsDecodingsAsked());
    Factory::holdDecodingsAsked();
    Factory::holdDecodingsAsked();
    for (std::size_t parse = 0; parse < 4; ++parse) {
        factories[parse]->getTexture("red");
        factories[parse]->decodeAhead();
    }
    // Drawn while held, it waits; then it passes through the queue.
    show(3, "cards/green");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0x00FF00));
    root->removeChildren();
    atlasOf(0).dispose();
    Factory::releaseDecodingsAsked();
    runFramesUntil([this] { return atlasOf(1).isUploaded() && atlasOf(2).isUploaded(); });
    EXPECT_FALSE(atlasOf(0).isUploaded());
    EXPECT_TRUE(atlasOf(1).isUploaded());
    EXPECT_TRUE(atlasOf(2).isUploaded());
    show(2, "red");
    EXPECT_THAT(test::colorAt(20, 20), test::IsColor(0xFF0000));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre());
}

TEST_F(AtlasesAway, OneNeverDrawnThatLeftAtOnceComesBackWithTheReducedCopiesOfOneThatStayed)
{
    for (int parse = 0; parse < 2; ++parse) {
        factories.push_back(create<Factory>());
        factories.back()->makesReducedCopies = true;
        factories.back()->parseData(writeAssetFile(test::sampleAsset()), "sample", {});
    }
    runtime::runFrame();
    runFramesUntil([this] { return atlasOf(0).isUploaded() && atlasOf(1).isUploaded(); });
    ASSERT_TRUE(atlasOf(0).isUploaded());
    const int stored = atlasOf(0).storedLevels();
    EXPECT_GT(stored, 0);
    runtime::runFrame();
    factories[1]->getTexture("red");
    Factory::sendAwayAtlasesNeverDrawn(runtime::frameNumber());
    ASSERT_FALSE(atlasOf(0).isUploaded());
    ASSERT_TRUE(atlasOf(1).isUploaded());
    // Asked for, it comes back with its copies.
    factories[0]->getTexture("red");
    runFramesUntil([this] { return atlasOf(0).isUploaded(); });
    ASSERT_TRUE(atlasOf(0).isUploaded());
    EXPECT_EQ(atlasOf(0).storedLevels(), stored);
    EXPECT_TRUE(levels(0) == levels(1));
    // Drawn now, it leaves when a battle stands and the menus bring it back.
    runtime::runFrame();
    sendAwayUnusedSince(runtime::frameNumber() + 1);
    EXPECT_FALSE(atlasOf(0).isUploaded());
    Factory::bringBackAtlases();
    runFramesUntil([this] { return atlasOf(0).isUploaded() && atlasOf(1).isUploaded(); });
    EXPECT_TRUE(atlasOf(0).isUploaded());
    EXPECT_TRUE(levels(0) == levels(1));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre());
}

TEST_F(FactoryTest, OnTheRealClockAParseWaitsForAFrameWithRoomButNoLongerThanThreeFrames)
{
    runtime::useRealTime();
    askForParse();
    // The decoding thread has the file by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    constexpr double BUSY_FRAME = 9;
    runtime::onPhase(runtime::Phase::Io).addHandler({this, [] {
                                                         while (runtime::frameProcessorTime() < BUSY_FRAME) {
                                                         }
                                                     }});
    const std::int64_t first = runtime::frameNumber() + 1;
    for (int frame = 0; frame < 4; ++frame)
        runtime::runFrame();
    EXPECT_THAT(parsedIn, ElementsAre(first + 3));

    runtime::onPhase(runtime::Phase::Io).removeHandlersOf(this);
    askForParse();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    runtime::runFrame();
    EXPECT_THAT(parsedIn, ElementsAre(first + 3, first + 4));
    runtime::useVirtualTime(runtime::wallTime());
}

} // namespace
} // namespace mq::skeletal
