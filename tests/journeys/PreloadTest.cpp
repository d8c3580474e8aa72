// The main interface's real files, from the server through the device's cache.

#include "app/AppSYS.h"
#include "frameworks/gpu/TextureManager.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/PreloadManager.h"
#include "game/gfx/TextureNames.h"
#include "game/gfx/Textures.h"
#include "platform/codec/Digest.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "root/LaunchConfig.h"
#include "tests/journeys/RestartJourney.h"
#include "tests/support/Paths.h"
#include "tests/support/game/Journey.h"
#include "util/IFatalErrorManager.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
namespace fs = std::filesystem;

/// Its server has a copy of the built content, for the test to damage.
struct Preload : RestartJourney {
    // `serveCopy` is static because it runs before the base class exists, to provide its options.
    // The loading flag is set here, ahead of any `start()` in a test body.
    Preload() : RestartJourney(serveCopy()) { app::LaunchConfig::instance().lazyResourceLoading = true; }

    static fs::path served() { return runtime::settings().home / "served"; }
    // The url keeps its own folder, so "assets/cards.mqal" lies at
    // "ic_cache/assets/assets/cards.mqal" in the storage folder.
    static fs::path cached(const std::string& url) { return storage::storageFolder() / "ic_cache/assets" / url; }

    static server::Options serveCopy()
    {
        // Copies without an overwrite option, which throws on a file that already exists, so
        // `served()` must not hold these files yet.
        fs::copy(builtContentFolder(), served(), fs::copy_options::recursive);
        server::Options options = LocalServer::defaults();
        options.assetFolder = served();
        return options;
    }
};

TEST_F(Preload, TheInterfaceIsSetUpOnceAndFallsBackToDefaultPictures)
{
    start();
    const GFXAssets& assets = *GameSYS::assets;
    const RootTextureFolder& textures = *GameSYS::textures;

// Pastes `folder` as tokens, which lets a dotted path such as `mc.pic` through, and compares the
// accessor's texture with the one the manager finds under the same member's name. `ending` is
// there only because the lists pass three arguments.
#define EXPECT_SAME_TEXTURE(folder, member, ending)                                                                    \
    EXPECT_EQ(textures.folder.member(), GameSYS::textureManager->getTexture(TEXTURE_NAMES.folder.member));
    MQ_BG_TEXTURES(EXPECT_SAME_TEXTURE, bg)
    MQ_BUTTONS_TEXTURES(EXPECT_SAME_TEXTURE, buttons)
    MQ_DUPS_TEXTURES(EXPECT_SAME_TEXTURE, dups)
    MQ_IMGS_TEXTURES(EXPECT_SAME_TEXTURE, imgs)
    MQ_MISC_TEXTURES(EXPECT_SAME_TEXTURE, misc)
    MQ_PIC_TEXTURES(EXPECT_SAME_TEXTURE, mc.pic)
    MQ_CLOCK_BLUE_TEXTURES(EXPECT_SAME_TEXTURE, dbTextures.dbTmpmc.clock_blue)
    MQ_CLOCK_RED_TEXTURES(EXPECT_SAME_TEXTURE, dbTextures.dbTmpmc.clock_red)
#undef EXPECT_SAME_TEXTURE

    EXPECT_EQ(assets.getCardTexture(9999), assets.getDefaultCardTexture());
    EXPECT_EQ(assets.getSmallCard(9999), assets.getDefaultSmallCardTexture());
    EXPECT_EQ(assets.getClanIcon(9999, GFXAssets::IconSize::Small), assets.clanIconsLib->createTexture("small/0.png"));
    // With -1 as the first argument the second picks the picture: 3 gives `tshirt3`, while 5 gives
    // null and no default.
    EXPECT_EQ(assets.getShirt(-1, 3), textures.bg.tshirt3());
    EXPECT_FALSE(assets.getShirt(-1, 5));

    const auto smallCard = assets.smallCardAtlas->getTexture("cards/default.png");
    EXPECT_DOUBLE_EQ(smallCard->width(), 104);
    const Point middle = smallCard->region().center();
    const auto pixels = assets.smallCardAtlas->texture().as<gpu::RenderTexture>()->readPixels();
    // The shift leaves the alpha byte of the pixel, so 0xFF means that the picture's middle is
    // opaque and has really been drawn into the atlas.
    EXPECT_EQ(pixels.getPixel32(trunc32(middle.x), trunc32(middle.y)) >> 24, 0xFFU);

    int calls = 0;
    GameSYS::preloadManager->preloadMainUI({this, [&] { ++calls; }});
    GameSYS::preloadManager->preloadMainUI({this, [&] { ++calls; }}, true);
    // One of the two handlers has run before `preloadMainUI` returned, the other comes later,
    // within the wait below.
    EXPECT_EQ(calls, 1);
    wait(100);
    EXPECT_EQ(calls, 2);
    // The small card texture is a new object after the second preload, but the texture folder is
    // still the same one, so references to it stay good.
    EXPECT_NE(assets.getDefaultSmallCardTexture(), smallCard);
    EXPECT_EQ(GameSYS::textures, &textures);
}

TEST_F(Preload, TheLibrariesThatOnlyABattleOrNothingShowsKeepTheirPicturesPackedAfterTheStart)
{
    start();
    // An assertion, since the expectation for "Tutorial" below rests on this tutorial state.
    ASSERT_EQ(Player::instance()->tutorial.nextStep(), 0);
    // What a library's atlas holds in memory or in the driver; a picture cut from it starts no decoding by itself.
    const auto held = [](const char* name) {
        // Any picture leads to the atlas through `root()`, so the first name will do; the library
        // needs at least one. Both counts are added so that it makes no difference whether a
        // decoded atlas has already gone to the driver.
        const auto library = GameSYS::assets->getEAL(name);
        const gpu::RootTexture& atlas = *library->createTexture(library->getNames().front())->root();
        return atlas.waitingBytes() + atlas.driverBytes();
    };
    for (const char* packed : {"CardUpdate", "smiles", "pve test asset", "Tutorial"})
        EXPECT_EQ(held(packed), 0) << packed;
    for (const char* decoded : {"Misc", "GUI Animations", "Boss", "locations prv"})
        EXPECT_GT(held(decoded), 0) << decoded;
}

TEST_F(Preload, AnIntactCachedCopyIsUsedAndADamagedOneReplaced)
{
    const Bytes cards = storage::readFile(served() / "assets/cards.mqal");
    // As the game stores what it downloads: with its digest beside it.
    storage::writeFile(cached("assets/cards.mqal"), cards);
    storage::writeFile(cached("assets/cards.mqal.sha256"), asBytes(codec::sha256Hex(cards)));
    // With the server's file gone, only the cached copy can let the start succeed.
    fs::remove(served() / "assets/cards.mqal");
    storage::writeFile(cached("assets/main.mqal"), asBytes("cut short"));
    allowError("main.mqal");

    start();

    // The replacement may be written after the start is over. The damaged file has 9 bytes, so
    // equal sizes mean that the full one has arrived.
    waitUntil([] { return fs::file_size(cached("assets/main.mqal")) == fs::file_size(served() / "assets/main.mqal"); });
}

TEST_F(Preload, ALibraryThatCannotBeHadStopsTheStartUntilARestartFindsItBack)
{
    const Device player = local.seed();
    const fs::path library = served() / "assets/cards.mqal";
    const Bytes cards = storage::readFile(library);
    fs::remove(library);
    const auto firstRun = [&] {
        local.restart();
        allowError("cards.mqal");
        allowError("Fatal error triggered");
        launchOn(player);
        // The manager is tested first because the polling may begin before it exists.
        waitUntil([] { return AppSYS::fatalErrorManager && AppSYS::fatalErrorManager->fatalErrorWasTiggered(); });
        // Gives textures that would wrongly turn up late the time to do so before the check for
        // null.
        wait(3000);
        EXPECT_FALSE(GameSYS::textures);
        restartFromTheErrorPicture("preload-failed");
    };
    // The last argument puts the library back, which is what lets the restarted game load.
    failThenRestart(player, firstRun, [&] { storage::writeFile(library, cards); });
}

} // namespace
} // namespace mq::game
