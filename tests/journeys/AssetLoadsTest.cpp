// The assets that the game downloads and keeps: a damaged copy is downloaded again, and a download that fails while
// the server is down is made again once the game has reconnected.

#include "game/module/MainModeManager.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/screens/market/MarketScreen.h"
#include "game/screens/market/ui/ChestsBuyPanel.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "tests/journeys/RestartJourney.h"
#include "util/IFatalErrorManager.h"

#include <filesystem>
#include <functional>

namespace mq::game {
namespace {

using namespace test;

constexpr std::size_t DAMAGE_SIZE = 4096;
constexpr std::uint8_t DAMAGE_BYTE = 0xA5;
/// Loaded by every start.
constexpr const char* START_ASSET = "assets/main.mqal";

struct AssetLoads : RestartJourney {};

storage::Path digestOf(const storage::Path& copy)
{
    return storage::Path(copy.string() + ".sha256");
}

void damageTheStart(const storage::Path& copy)
{
    Bytes damaged = storage::readFile(copy);
    std::fill_n(damaged.begin(), DAMAGE_SIZE, DAMAGE_BYTE);
    storage::writeFile(copy, damaged);
}

/// A way in which a stored copy or what is kept beside it goes bad between two starts.
struct CacheDamage {
    const char* name;
    std::function<void(const storage::Path& copy)> apply;
    /// Whether the next start can put the good copy back in its place.
    bool isMended = true;
};

const CacheDamage CACHE_DAMAGES[] = {
    {"DamagedAtItsLength", damageTheStart},
    // As after an update from a version that kept no digests, or when the digest is lost.
    {"DamagedWithoutItsDigest",
     [](const storage::Path& copy) {
         damageTheStart(copy);
         storage::deleteFile(digestOf(copy));
     }},
    {"WithItsDigestDamaged", [](const storage::Path& copy) { storage::writeFile(digestOf(copy), asBytes("0000")); }},
    {"DamagedWithAFolderForItsDigest",
     [](const storage::Path& copy) {
         damageTheStart(copy);
         storage::deleteFile(digestOf(copy));
         std::filesystem::create_directories(digestOf(copy));
     }},
    {"ReplacedByAFolder",
     [](const storage::Path& copy) {
         storage::deleteFile(copy);
         std::filesystem::create_directories(copy / "inside");
     },
     false},
    // Nothing can be read from the cache or written to it, as on a full or read-only disk.
    {"WithTheCacheUnusable",
     [](const storage::Path&) {
         const storage::Path cache = storage::storageFolder() / "ic_cache";
         std::filesystem::remove_all(cache);
         storage::writeFile(cache, asBytes("not a folder"));
     },
     false},
};

struct AssetCopies : AssetLoads, testing::WithParamInterface<CacheDamage> {};

TEST_P(AssetCopies, ThatWentBadAreDownloadedAgainAndTheGameStarts)
{
    const Device player = local.seed();
    local.stop();
    const ChildRun first = runInChildProcess([&] {
        local.restart();
        startOn(player);
        waitForScreen(ScreenKind::BattleChoice);
        // Until the cache writer has stored the downloads.
        wait(1000);
        return Value();
    });
    ASSERT_TRUE(first.succeeded);

    const storage::Path copy = storage::storageFolder() / "ic_cache/assets" / START_ASSET;
    const Bytes original = storage::readFile(copy);
    ASSERT_GT(original.size(), DAMAGE_SIZE);
    GetParam().apply(copy);

    allowError("Some error loading content from");
    allowError("Failed to save file");
    local.restart();
    startOn(player);
    waitForScreen(ScreenKind::BattleChoice);
    wait(1000);
    if (GetParam().isMended)
        EXPECT_TRUE(storage::readFile(copy) == original) << "the copy is replaced";
    EXPECT_FALSE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
}

INSTANTIATE_TEST_SUITE_P(Cache, AssetCopies, testing::ValuesIn(CACHE_DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetLoads, AChestBoughtWhileTheServerIsDownGetsItsPictureAfterTheReconnect)
{
    start([](server::Account& account) {
        account.level = 5;
        account.crystals = 1000;
    });
    tapTexture("imgs/ico_btn_04a_market.png");
    waitForScreen(ScreenKind::Market);
    tap(navigation().screen(ScreenKind::Market).as<MarketScreen>()->ui()->chestsPanel()->items().at(0));
    waitForScreen(ScreenKind::ChestInfo);

    allowError("SOCKET");
    allowError("Failed to load resource");
    local.stop();
    tap(find<MarketBuyButtonPanel>());
    wait(3000);
    local.restart();
    waitForScreen(ScreenKind::Drop);
    saveScreenshot("chest-bought-across-a-cut");
    EXPECT_FALSE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
}

} // namespace
} // namespace mq::game
