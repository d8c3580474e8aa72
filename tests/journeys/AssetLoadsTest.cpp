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

namespace mq::game {
namespace {

using namespace test;

constexpr std::size_t DAMAGE_SIZE = 4096;
constexpr std::uint8_t DAMAGE_BYTE = 0xA5;
/// Loaded by every start.
constexpr const char* START_ASSET = "assets/main.mqal";

struct AssetLoads : RestartJourney {};

TEST_F(AssetLoads, ACopyDamagedAtItsLengthIsDownloadedAgainAndTheGameStarts)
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
    Bytes damaged = original;
    std::fill_n(damaged.begin(), DAMAGE_SIZE, DAMAGE_BYTE);
    storage::writeFile(copy, damaged);

    allowError("Some error loading content from");
    local.restart();
    startOn(player);
    waitForScreen(ScreenKind::BattleChoice);
    wait(1000);
    EXPECT_TRUE(storage::readFile(copy) == original) << "the copy is replaced";
    EXPECT_FALSE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
}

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
