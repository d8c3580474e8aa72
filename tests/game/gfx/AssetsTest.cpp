// The asset loader, the lookups and the battle preloads, over downloads that the test answers.

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/StarMC.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/PreloadManager.h"
#include "game/gfx/StarMCPool.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/AssetLibrary.h"
#include "game/lib/SoundLibrary.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/logicServer/state/WorldState.h"
#include "platform/codec/Zip.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "platform/skeletal/Factory.h"
#include "platform/skeletal/SheetPages.h"
#include "tests/game/data/PlayerFixture.h"
#include "tests/support/Logged.h"
#include "tests/support/PlainPng.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/StageFixture.h"
#include "tests/support/Thrown.h"
#include "tests/support/UncaughtErrors.h"
#include "util/content/cache/ContentResult.h"
#include "util/content/clip/ClipLib.h"

#include <chrono>
#include <thread>

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// Stands in for the network: performLoad() just notes the address, and the test decides when and
// with what it is answered. `started` keeps every download in order, repeats included, while
// `running` holds those still unanswered.
class ScriptedGFX final : public MainGFX {
public:
    void answer(const std::string& url, std::optional<Bytes> bytes)
    {
        // The address leaves `running` before the loader hears of the answer, because the loader
        // may start a waiting download from within that call and so change the list. Bytes that
        // are absent arrive as null, as for a failed download.
        std::erase(running, url);
        onContentLoaded({{.bytes = bytes ? create<const Bytes>(*bytes) : nullptr}, "test", url});
    }

    /// Answers all downloads with a file of the kind that their name asks for, and lets the parsing end.
    void answerAll()
    {
        while (!running.empty()) {
            // A copy, since answer() erases the element that front() refers to.
            const std::string url = running.front();
            answer(url, url.ends_with(".zip") ? codec::writeZip({{"a", {1}}}) : writeAssetFile(sampleAsset()));
        }
        runtime::runFor(100);
    }

    std::vector<std::string> started;
    std::vector<std::string> running;
    // Makes performLoad() answer before it returns, which is how a download that is ready at once
    // would behave.
    bool answersAtOnce = false;

private:
    void performLoad(const std::string& url) override
    {
        started.push_back(url);
        running.push_back(url);
        if (answersAtOnce)
            answer(url, Bytes{1});
    }
};

struct Assets : PlayerFixture {
    Assets()
    {
        // The platform and quality are in place before the assets and the preload manager are
        // created, so both start with them set.
        logIn();
        GameSYS::currentPlatform = "and";
        GameSYS::currentQuality = "sd";
        GameSYS::gfx = gfx;
        GameSYS::assets = create<GFXAssets>();
        preloads = create<PreloadManager>();
    }

    Handler<> note(const std::string& event)
    {
        // `events` receives the names in the order of the calls, which lets a test compare the
        // order as well as the number.
        return {this, [this, event] { events.push_back(event); }};
    }

    static std::string urlOf(std::string_view name, std::string_view color = "none")
    {
        return GameSYS::assets->getAssetUrl(name, color).value();
    }

    static std::string anyUrlOf(std::string_view name)
    {
        // The last colour listed for the asset, so the asset must have at least one. Tests that do
        // not care about the colour compare against this address.
        return urlOf(name, AssetLibrary::instance()->getItemByName(name)->colors.back());
    }

    /// A small window whose renderer may warm up, as under the start's splash.
    static void openWindowForWarmUps()
    {
        runtime::settings().windowWidth = 200;
        runtime::settings().windowHeight = 300;
        runtime::Stage::instance().openWindow("Test");
        gpu::Renderer::instance().allowWarmUps();
    }

    /// The end window's wings, named as drawn small as the main interface's preload names them; their atlas halves
    /// evenly twice, as the game's does.
    static skeletal::AssetFile wingsDrawnSmall()
    {
        // The address is announced before its file is loaded. The atlas of 32 by 12 halves to 16
        // by 6 and then 8 by 3 without a remainder.
        display::ExternalAssetLibrary::expectDrawnSmall(urlOf("battleWings"));
        skeletal::AssetFile wings = sampleAsset();
        wings.atlas.width = 32;
        wings.atlas.height = 12;
        wings.atlas.png = plainPng(gpu::BitmapData(32, 12, 0xFF00FF00));
        return wings;
    }

    /// Answers every download with the sample, and runs frames until the loading calls back with `event`.
    void loadBattleAndAnswer(const battle::WorldState& state, const std::string& event)
    {
        // Each call in a test needs an event name of its own: the wait below ends as soon as the
        // name is found, even if an earlier call left it there. After 100 frames it gives up, and
        // the caller's check of `events` then fails.
        preloads->loadBattle(state, note(event));
        while (!gfx->running.empty()) {
            const std::string url = gfx->running.front();
            gfx->answer(url, url.ends_with(".zip") ? codec::writeZip({{"a", {1}}}) : writeAssetFile(sampleAsset()));
        }
        for (int frame = 0; frame < 100 && std::ranges::find(events, event) == events.end(); ++frame)
            runtime::runFrame();
    }

    const Ref<ScriptedGFX> gfx = create<ScriptedGFX>();
    Ref<PreloadManager> preloads;
    std::vector<std::string> events;
};

// Address "0" and the addresses "1" to "9" fill the ten places, so "10" has to wait. The later
// requests for "0" join the running download. Its answer frees a place for "10" and calls everyone
// who asked, and a caller that throws must not keep the next from being called.
TEST_F(Assets, EachAddressIsDownloadedOnceAndTenAtATime)
{
    gfx->loadBinary("0", note("first"));
    for (int i = 1; i <= 10; ++i)
        gfx->loadBinary(std::to_string(i));
    gfx->loadBinary("0", {this, [] { throw Error("Careless caller"); }});
    gfx->loadBinary("0", note("last"));
    EXPECT_THAT(gfx->started, SizeIs(10));

    gfx->answer("0", Bytes{7});
    EXPECT_THAT(events, ElementsAre("first", "last"));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Careless caller"));
    EXPECT_EQ(gfx->started.back(), "10");
    EXPECT_EQ(*gfx->getItem<const Bytes>("0"), Bytes{7});
    EXPECT_EQ(thrownBy([&] { gfx->loadBinary(""); }), "Empty URL");
}

// The caller gets its callback in a later frame, whether the download ends within the request or
// the file is there already. Code that calls loadBinary() can therefore finish its own setup
// first. The file that is kept starts no second download.
TEST_F(Assets, NothingCallsBackFromWithinARequest)
{
    gfx->answersAtOnce = true;
    gfx->onComplete.addHandler(note("idle"));
    gfx->loadBinary("a", note("fresh"));
    EXPECT_THAT(events, IsEmpty());
    runtime::runFrame();

    gfx->loadBinary("a", note("kept"));
    EXPECT_THAT(events, ElementsAre("fresh", "idle"));
    runtime::runFrame();
    EXPECT_EQ(events.back(), "kept");
    EXPECT_THAT(gfx->started, SizeIs(1));
}

TEST_F(Assets, ALibraryIsParsedOnceForAllItsRequests)
{
    std::vector<GFXAssets::Library> delivered;
    const MainGFX::LibraryHandler keep{this, [&](const GFXAssets::Library& library) { delivered.push_back(library); }};
    // Both requests share one download, one parsing and one library, which takes the name given by
    // the first. The loader does not count as complete between the download and the end of the
    // parsing.
    gfx->loadAssetLibrary("a", keep, "First");
    gfx->loadAssetLibrary("a", keep, "Second");
    gfx->answer("a", writeAssetFile(sampleAsset()));
    EXPECT_FALSE(gfx->isComplete());

    runtime::runFor(100);
    ASSERT_THAT(delivered, SizeIs(2));
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(delivered[0]->name(), "First");
    EXPECT_TRUE(gfx->isComplete());
}

// Sound packs are optional: with no bytes or with damaged ones the callback still runs and nothing
// fatal is reported. The failure is not remembered, so the third request downloads the pack again
// and gets it.
TEST_F(Assets, AMissingSoundPackIsBorneAndAskedForAgain)
{
    gfx->loadZIPLibrary("a.zip", note("empty"));
    gfx->answer("a.zip", std::nullopt);
    gfx->loadZIPLibrary("a.zip", note("damaged"));
    gfx->answer("a.zip", Bytes{1, 2, 3});
    EXPECT_FALSE(GameSYS::assets->getArchive("a.zip"));

    gfx->loadZIPLibrary("a.zip");
    gfx->answerAll();
    EXPECT_TRUE(GameSYS::assets->getArchive("a.zip"));
    EXPECT_THAT(events, ElementsAre("empty", "damaged"));
    EXPECT_THAT(fatalErrors, IsEmpty());
}

// Bytes that are not an archive with a readable library end in a fatal error that names the
// address, and their callback does not run. The loader must still become complete, or whoever
// waits for it would hang.
TEST_F(Assets, AClipLibraryIsReadAsDataOrRefused)
{
    const Bytes table = toBytes(R"({"root": "Logo", "definitions": {"Logo": {"kind": "sprite", "pictures": []}}})");
    gfx->loadClipLibrary("good", note("good"));
    gfx->loadClipLibrary("bad", note("bad"));
    gfx->answer("good", codec::writeZip({{"library.json", table}}));
    gfx->answer("bad", toBytes("#!/bin/sh"));

    EXPECT_THAT(events, ElementsAre("good"));
    EXPECT_TRUE(gfx->getItem<ClipLib>("good")->hasDefinition("Logo"));
    EXPECT_THAT(fatalErrors, ElementsAre(HasSubstr("bad")));
    EXPECT_TRUE(gfx->isComplete());
}

// One missing library keeps the whole first preload from reporting, although its other files
// arrive. The second preload asks for the missing one again and can then succeed.
TEST_F(Assets, AMissingLibraryIsFatalAndItsPreloadNeverSucceeds)
{
    preloads->preloadBattleModels(note("first preload"));
    gfx->answer(urlOf("top VFX"), std::nullopt);
    gfx->answerAll();
    EXPECT_THAT(fatalErrors, ElementsAre(EndsWith("null was passed by url: " + urlOf("top VFX"))));
    EXPECT_TRUE(gfx->isComplete());

    preloads->preloadBattleModels(note("second preload"));
    gfx->answerAll();
    EXPECT_THAT(events, ElementsAre("second preload"));
}

// The state names cards, not assets. Scout and Phoenix have to be found from the deck's card and
// from the one inside the immortals ability, while Warrior, which neither leads to, must stay out.
// Both colours of the buildings are needed, one for each side.
TEST_F(Assets, ABattleBringsItsArenaItsDecksAndAllThatTheyCanSummon)
{
    constexpr int SLINGER_SHACK = 29;
    constexpr int EMBER_KITE = 19;
    const auto immortals = create<battle::CreateImmortalsState>();
    immortals->cards = {EMBER_KITE};
    battle::WorldState state;
    state.gameState->arenaId = 0;
    state.gameState->players = {create<battle::PlayerData>()};
    state.gameState->players[0]->cards = {{.id = SLINGER_SHACK}};
    state.gameState->players[0]->abilities = {immortals};

    preloads->loadBattle(state, note("loaded"));
    gfx->answerAll();

    EXPECT_THAT(events, ElementsAre("loaded"));
    EXPECT_THAT(gfx->started, IsSupersetOf({urlOf("arena10 bg"), urlOf("arena10 bgAnim"), urlOf("buildings", "red"),
                                            urlOf("buildings", "blue"), anyUrlOf("Scout"), anyUrlOf("Phoenix")}));
    EXPECT_THAT(gfx->started, Not(Contains(anyUrlOf("Warrior"))));
}

// Sending a page to the driver takes time, so two in one frame would show as a stutter. The loop
// counts the uploaded pages after each frame: the number may grow by one at most, and the callback
// has to wait until the last page is up and a further frame has passed.
TEST_F(Assets, ABattleIsLoadedOnceItsSharedPagesAreSentEachInAFrameOfItsOwn)
{
    openWindowForWarmUps();
    constexpr int SLINGER_SHACK = 29;
    battle::WorldState state;
    state.gameState->arenaId = 0;
    state.gameState->players = {create<battle::PlayerData>()};
    state.gameState->players[0]->cards = {{.id = SLINGER_SHACK}};
    preloads->loadBattle(state, note("loaded"));
    while (!gfx->running.empty()) {
        const std::string url = gfx->running.front();
        gfx->answer(url, url.ends_with(".zip") ? codec::writeZip({{"a", {1}}}) : writeAssetFile(sampleAsset()));
    }

    std::size_t sentBefore = 0;
    std::size_t framesAfterTheLast = 0;
    for (int frame = 0; frame < 100 && events.empty(); ++frame) {
        runtime::runFrame();
        const std::vector<Ref<gpu::RootTexture>> pages = skeletal::SheetPages::instance().pages();
        const auto sent = static_cast<std::size_t>(
            std::ranges::count_if(pages, [](const Ref<gpu::RootTexture>& page) { return page->isUploaded(); }));
        EXPECT_LE(sent, sentBefore + 1) << "one a frame";
        // Falls back to 0 in a frame that sends a page. If the callback came in that same frame,
        // the check below would see 0 and fail.
        framesAfterTheLast = sent > sentBefore ? 0 : framesAfterTheLast + 1;
        sentBefore = sent;
        if (!events.empty()) {
            EXPECT_EQ(sent, pages.size()) << "all are up first";
            EXPECT_GE(framesAfterTheLast, 1U) << "not in the frame that sent the last";
        }
    }
    EXPECT_THAT(events, ElementsAre("loaded"));
    // Without a page sent, the checks in the loop would pass without having tested anything.
    EXPECT_GE(sentBefore, 1U);
}

TEST_F(Assets, ABattleLoadedAgainKeepsInTheDriverTheArenaThatItsFirstLoadingSent)
{
    // As the tutorial's battle loads with the menus' files, and again once it is set up.
    openWindowForWarmUps();
    battle::WorldState state;
    state.gameState->arenaId = 0;
    state.gameState->players = {create<battle::PlayerData>()};
    // The same state is loaded twice. The second loading must not free the texture of an arena
    // that is about to be shown.
    loadBattleAndAnswer(state, "first");
    const auto arena = GameSYS::assets->getEAL("arena10 bg");
    ASSERT_TRUE(arena);
    const Ref<gpu::RootTexture> atlas = arena->createTexture(arena->getNames().front())->root();
    runtime::runFrame();
    ASSERT_TRUE(atlas->isUploaded());

    loadBattleAndAnswer(state, "second");
    EXPECT_THAT(events, ElementsAre("first", "second"));
    EXPECT_TRUE(atlas->isUploaded()) << "sent away before the battle that shows it";
}

TEST_F(Assets, ABattleWhoseUnitsDifferFromTheLastsTakesTheRoomOfThoseItDoesNotBringAndMovesNoOther)
{
    openWindowForWarmUps();
    // Comes before the first battle, because the troops' page takes this storage over; the check
    // for 0 kept bytes further down relies on it.
    PreloadManager::makeTroopsStorageAhead();
    // In the checks below card 5 brings the asset Warrior, card 8 Devourer and card 11 Marauder.
    constexpr int PIT_GUARD = 5;
    constexpr int ORE_GOBBLER = 8;
    constexpr int CLAIM_JUMPERS = 11;
    const auto loadBattleOf = [&](std::vector<double> cards, const std::string& event) {
        battle::WorldState state;
        state.gameState->arenaId = 0;
        state.gameState->players = {create<battle::PlayerData>()};
        for (const double card : cards)
            state.gameState->players[0]->cards.push_back({.id = card});
        loadBattleAndAnswer(state, event);
    };
    // Null both for a library that is not loaded and for one that is loaded but not on a page.
    // Tests that need to tell the two apart look the library up as well.
    const auto pageOf = [](std::string_view asset) -> gpu::RootTexture* {
        const auto library = GameSYS::gfx->getItem<display::ExternalAssetLibrary>(anyUrlOf(asset));
        const gpu::Texture::PagePlace* place = library ? library->createTexture("red")->pagePlace() : nullptr;
        return place ? place->page : nullptr;
    };
    // Page and coordinates together, so two equal results mean the very same room. An asset off
    // the pages gives a null page and zeros.
    const auto placeOf = [](std::string_view asset) {
        const auto library = GameSYS::gfx->getItem<display::ExternalAssetLibrary>(anyUrlOf(asset));
        const gpu::Texture::PagePlace* place = library ? library->createTexture("red")->pagePlace() : nullptr;
        return place ? std::tuple(place->page, place->x, place->y) : std::tuple<gpu::RootTexture*, int, int>();
    };
    const auto troopsPages = [] {
        // The troops' page is told from the others by its height, which is that of the storage
        // made ahead.
        return std::ranges::count_if(skeletal::SheetPages::instance().pages(), [](const Ref<gpu::RootTexture>& page) {
            return page->pixelHeight() == gpu::Texture::MAX_SIZE - 4;
        });
    };

    loadBattleOf({PIT_GUARD, ORE_GOBBLER}, "first");
    ASSERT_TRUE(pageOf("Warrior"));
    EXPECT_EQ(pageOf("Devourer"), pageOf("Warrior"));
    // The reference keeps the page alive, so a later comparison of addresses cannot be fooled by a
    // new page at the same place in memory.
    const Ref<gpu::RootTexture> page(pageOf("Warrior"));
    ASSERT_EQ(page->pixelHeight(), gpu::Texture::MAX_SIZE - 4);
    const auto warriorsPlace = placeOf("Warrior");
    const auto devourersPlace = placeOf("Devourer");

    // Warrior leaves, Marauder comes and Devourer is in both battles. All three use the same
    // sample picture, so the newcomer fits exactly into the room given up, and the one that stays
    // must not move.
    loadBattleOf({ORE_GOBBLER, CLAIM_JUMPERS}, "second");
    EXPECT_THAT(events, ElementsAre("first", "second"));
    EXPECT_TRUE(gfx->getItem<display::ExternalAssetLibrary>(anyUrlOf("Warrior"))) << "the library stays";
    EXPECT_FALSE(pageOf("Warrior")) << "off the page, which this battle does not show";
    EXPECT_EQ(placeOf("Marauder"), warriorsPlace) << "in the room that it left";
    EXPECT_EQ(placeOf("Devourer"), devourersPlace) << "one of both battles stays where it is";
    EXPECT_EQ(troopsPages(), 1);
    EXPECT_EQ(std::ranges::count(gfx->started, anyUrlOf("Devourer")), 1) << "not downloaded again";

    // One loaded before comes back onto the page, into the room given back by one that leaves, while another stays.
    const auto maraudersPlace = placeOf("Marauder");
    loadBattleOf({PIT_GUARD, CLAIM_JUMPERS}, "third");
    EXPECT_EQ(pageOf("Warrior"), page.get()) << "placed again before the battle is built";
    EXPECT_EQ(placeOf("Marauder"), maraudersPlace);
    EXPECT_FALSE(pageOf("Devourer"));
    EXPECT_EQ(troopsPages(), 1);
    EXPECT_EQ(std::ranges::count(gfx->started, anyUrlOf("Warrior")), 1);

    // The same units again, or fewer of them, move nothing.
    const auto warriorsPlaceAgain = placeOf("Warrior");
    loadBattleOf({CLAIM_JUMPERS}, "fourth");
    // Warrior is not in this battle but keeps its place, since no other unit needs the room.
    EXPECT_EQ(placeOf("Warrior"), warriorsPlaceAgain);
    EXPECT_EQ(placeOf("Marauder"), maraudersPlace);
    EXPECT_THAT(events, ElementsAre("first", "second", "third", "fourth"));
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), 0) << "the page holds the storage made ahead";

    // Every unit on the page comes again, with one that is off it: that one is placed again too, rather than drawn
    // from an atlas of its own through the battle.
    loadBattleOf({PIT_GUARD, ORE_GOBBLER, CLAIM_JUMPERS}, "fifth");
    // The page has room for all three, so the one that returns joins the same page without pushing
    // another off.
    EXPECT_EQ(pageOf("Devourer"), page.get());
    EXPECT_EQ(placeOf("Warrior"), warriorsPlaceAgain);
    EXPECT_EQ(placeOf("Marauder"), maraudersPlace);
    EXPECT_EQ(troopsPages(), 1);
}

TEST_F(Assets, WhatTheStartsScreensAskForWhileTheFieldLoadsAheadIsDecodedOnlyOnceItsPageIsUp)
{
    openWindowForWarmUps();
    // As the start leaves a screen's library, with a window: packed, and its decoding held.
    display::ExternalAssetLibrary::decodeWhenAskedFor(urlOf("Boss"));
    // With this hold set, decodeAhead() below merely notes the wish. Without it the atlas could be
    // decoded in one of the idle frames and be sent to the driver ahead of the field's page.
    skeletal::Factory::holdDecodingsAsked();
    GameSYS::gfx->loadAssetLibrary(urlOf("Boss"));
    gfx->answerAll();
    const auto boss = GameSYS::assets->getEAL("Boss");
    ASSERT_TRUE(boss);
    const Ref<gpu::RootTexture> atlas = boss->createTexture(boss->getNames().front())->root();
    boss->decodeAhead();
    // Frames with time to spare, past the renderer's own warm-ups, in which it would go up if it were decoded.
    for (int frame = 0; frame < test::PREPARING_FRAMES; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime::runFrame();
    }
    EXPECT_EQ(atlas->driverBytes(), 0) << "decoded before the field's page";

    preloads->loadFieldAhead();
    // Frame by frame from here: the release and the page come in frames of their own.
    while (!gfx->running.empty()) {
        const std::string url = gfx->running.front();
        // Every file is answered as an asset file, since the field loaded ahead includes no sound
        // archive.
        gfx->answer(url, writeAssetFile(sampleAsset()));
    }
    const auto fieldIsUp = [] {
        const std::vector<Ref<gpu::RootTexture>> pages = skeletal::SheetPages::instance().pages();
        return !pages.empty() && pages.front()->isUploaded();
    };
    for (int frame = 0; frame < 100 && !atlas->isUploaded(); ++frame) {
        // Looked at before each frame: as long as the field's page is not up, the hold must still
        // be in force. Checking at the end alone would miss a release that came too early.
        EXPECT_TRUE(fieldIsUp() || skeletal::Factory::holdsDecodingsAsked()) << "released before the page";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime::runFrame();
    }
    EXPECT_TRUE(fieldIsUp());
    EXPECT_TRUE(atlas->isUploaded());
}

TEST_F(Assets, TheFieldAloneIsLoadedAheadAndItsPageGoesUpAtItsOwnHeight)
{
    openWindowForWarmUps();
    PreloadManager::makeTroopsStorageAhead();
    // Remembered so that the end of the test can show that the field's page has not used any of
    // it.
    const std::int64_t madeAhead = gpu::RootTexture::keptStorageBytes();
    ASSERT_GT(madeAhead, 0);

    const skeletal::AssetFile wings = wingsDrawnSmall();

    preloads->loadFieldAhead();
    EXPECT_THAT(gfx->started,
                UnorderedElementsAre(urlOf("battleWings"), urlOf("hand card"), urlOf("Next card"), urlOf("mana count"),
                                     urlOf("ground VFX"), urlOf("buildings", "blue"), urlOf("buildings", "red")));
    // Answered apart from the rest, because answerAll() would send the plain sample instead of the
    // atlas that halves evenly.
    gfx->answer(urlOf("battleWings"), writeAssetFile(wings));
    gfx->answerAll();
    const auto isUp = [] {
        // Asks for exactly one page, so a field spread over two would fail here even if both were
        // up.
        const std::vector<Ref<gpu::RootTexture>> pages = skeletal::SheetPages::instance().pages();
        return pages.size() == 1 && pages.front()->isUploaded();
    };
    // Without waiting for a frame with time to spare, which would come after the renderer's own warm-ups.
    for (int frame = 0; frame < 2 && !isUp(); ++frame)
        runtime::runFrame();
    ASSERT_TRUE(isUp()) << "one page, sent once its files are built, without a frame that draws it";
    const Ref<gpu::RootTexture> page = skeletal::SheetPages::instance().pages().front();
    EXPECT_LT(page->pixelHeight(), gpu::Texture::MAX_SIZE / 2) << "as tall as its pictures";
    EXPECT_EQ(page->pixelHeight() % 4, 0) << "its reduced copies halve it evenly twice";
    EXPECT_EQ(page->storedLevels(), gpu::RootTexture::LAST_REDUCED_LEVEL) << "with the copies of the wings";
    EXPECT_EQ(gpu::RootTexture::keptStorageBytes(), madeAhead) << "the storage made ahead waits for the troops";
}

TEST_F(Assets, ABattleAskedForWhileTheFieldStillLoadsAheadFindsItsPageOnceAndUp)
{
    openWindowForWarmUps();
    PreloadManager::makeTroopsStorageAhead();
    const skeletal::AssetFile wings = wingsDrawnSmall();

    preloads->loadFieldAhead();
    // A copy, because `started` grows with the battle's own downloads while the test still needs
    // the field's list.
    const std::vector<std::string> field = gfx->started;
    // A fast tap: the battle is asked for before any of the field's files has come.
    preloads->preloadBattleModels(note("models"));
    battle::WorldState battle;
    battle.gameState->arenaId = 0;
    battle.gameState->players = {create<battle::PlayerData>()};
    preloads->loadBattle(battle, note("loaded"));
    gfx->answer(urlOf("battleWings"), writeAssetFile(wings));
    while (!gfx->running.empty()) {
        const std::string url = gfx->running.front();
        gfx->answer(url, url.ends_with(".zip") ? codec::writeZip({{"a", {1}}}) : writeAssetFile(sampleAsset()));
    }
    for (int frame = 0; frame < 100 && events.size() < 2; ++frame)
        runtime::runFrame();

    EXPECT_THAT(events, ElementsAre("models", "loaded"));
    for (const std::string& url : field)
        EXPECT_EQ(std::ranges::count(gfx->started, url), 1) << url;
    const std::vector<Ref<gpu::RootTexture>> pages = skeletal::SheetPages::instance().pages();
    EXPECT_TRUE(std::ranges::all_of(pages, [](const Ref<gpu::RootTexture>& page) { return page->isUploaded(); }));
    EXPECT_EQ(std::ranges::count_if(pages,
                                    [](const Ref<gpu::RootTexture>& page) {
                                        return page->storedLevels() == gpu::RootTexture::LAST_REDUCED_LEVEL;
                                    }),
              1)
        << "the field's pictures on one page, with the copies of the wings";
}

TEST_F(Assets, AFieldFileMissingAheadIsFatalAndTheBattleAsksForItAgain)
{
    openWindowForWarmUps();
    preloads->loadFieldAhead();
    gfx->answer(urlOf("hand card"), std::nullopt);
    gfx->answerAll();
    for (int frame = 0; frame < 3; ++frame)
        runtime::runFrame();
    EXPECT_THAT(fatalErrors, ElementsAre(EndsWith("null was passed by url: " + urlOf("hand card"))));

    // The failed file was not kept, so the battle's preload downloads it a second time and
    // completes once it arrives.
    preloads->preloadBattleModels(note("models"));
    EXPECT_EQ(std::ranges::count(gfx->started, urlOf("hand card")), 2);
    gfx->answerAll();
    EXPECT_THAT(events, ElementsAre("models"));
}

// Faults are planted with ids that the libraries do not know. An unknown asset of a unit, or an
// unknown unit in the battle's state, throws and ends the preload. An unknown summoned unit, sound
// file or hit sound is logged once and passed over. As both preloads throw, neither may call back,
// even after their downloads are answered.
TEST_F(Assets, FaultyDataIsPassedOverOrEndsThePreload)
{
    // A unit from the player's current deck, since the preload of the battle models reaches its
    // faulty data without any battle state.
    const auto unit =
        UnitAdaptedLibrary::instance()->getItem(Player::instance()->cards.currentDeck()->cards()[0]->libId);
    SoundLibrary::instance()->list()[0]->preloadOnBattle = true;
    SoundLibrary::instance()->list()[0]->fileId = 999;
    const auto summon = create<battle::SummonAbilityLibItem>();
    summon->unitId = 996;
    unit->abilities.push_back(summon);
    unit->hit = 998;
    unit->assets = {997};

    EXPECT_THAT(thrownBy([&] { preloads->preloadBattleModels(note("loaded")); }),
                StartsWith("No such asset 997 requested by unit "));
    battle::WorldState stranger;
    stranger.gameState->units = {create<battle::Unit>()};
    stranger.gameState->units[0]->libId = 995;
    EXPECT_EQ(thrownBy([&] { preloads->loadBattle(stranger, note("loaded")); }), "Unit doesn't exist");
    gfx->answerAll();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(loggedNotes("unknown unit 996"), SizeIs(1));
    EXPECT_THAT(loggedNotes("No file 999"), SizeIs(1));
    EXPECT_THAT(loggedNotes("несуществующий звук id=998"), SizeIs(1));
}

TEST_F(Assets, LookupsTellAWrongColourFromAnUnloadedAssetAndShareTheirPools)
{
    GFXAssets& assets = *GameSYS::assets;
    const auto buildings = AssetLibrary::instance()->getItemByName("buildings");
    // The message depends on what else is loaded: with no colour of the asset there it reads "not
    // loaded", and once red is there the missing blue counts as a wrong colour. A colour for which
    // no address exists is a third case.
    EXPECT_EQ(thrownBy([&] { assets.getAssetByColor(buildings, "blue"); }),
              "Item not loaded: " + urlOf("buildings", "blue"));
    gfx->loadAssetLibrary(urlOf("buildings", "red"));
    gfx->answerAll();
    EXPECT_EQ(thrownBy([&] { assets.getAssetByColor(buildings, "blue"); }), "Item color is wrong: blue");
    EXPECT_EQ(thrownBy([&] { assets.getMCPool(buildings, "none", "flip"); }), "no url for asset and color 20 none");

    const auto pool = assets.getSimpleMCPool(buildings, "red", "flip");
    // Both ways of asking must give the same pool, or clips returned to one would be missing from
    // the other.
    EXPECT_EQ(assets.getMCPool(buildings, "red", "flip"), pool);
    const auto clip = pool->pop();
    EXPECT_EQ(clip->lastAnimationName(), "run");
    pool->push(clip);
    // A clip that was given back is handed out again. The pool is then empty, so the next pop()
    // has to make a new one.
    EXPECT_EQ(pool->pop(), clip);
    EXPECT_NE(pool->pop(), clip);
}

} // namespace
} // namespace mq::game
