// The game's memory over 30 rated battles, each begun from the main screen's button, fought by touch to its result and
// left for the main screen again; then over an hour of play, a tour of every screen with a training, a rated and a
// friendly battle, the clan's chat and purchases in the market, again and again. Both run on the virtual clock, so that
// they take minutes, not hours; what they draw, the software renderer draws. The local server shares the process, so
// the figures hold its share as well.

#include "bench/FrameTimer.h"
#include "bench/TourTargets.h"
#include "game/audio/AudioManager.h"
#include "game/data/CardData.h"
#include "game/data/Player.h"
#include "game/data/PlayerMarketData.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/cardBuy/CardBuyScreen.h"
#include "game/screens/cardBuy/ui/CardBuyPanel.h"
#include "game/screens/clan/ClanScreen.h"
#include "game/screens/clan/ClanScreenUI.h"
#include "game/screens/clan/chat/ChatTitle.h"
#include "game/screens/clan/chat/ClanChatContent.h"
#include "game/screens/clan/chat/InputTextPanel.h"
#include "game/screens/market/MarketScreen.h"
#include "game/screens/market/ui/CardBuyItem.h"
#include "game/screens/market/ui/CardsBuyPanel.h"
#include "game/screens/market/ui/GoldBuyPanel.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/BuyGoldWindow.h"
#include "game/windows/ExitBattleWindow.h"
#include "game/windows/FriendlyBattleWindow.h"
#include "game/windows/SettingWindow.h"
#include "localserver/Server.h"
#include "localserver/battle/Replays.h"
#include "platform/gpu/PixelBuffer.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/server/ProtocolClient.h"
#include "util/log/ILogger.h"
#include "util/log/LogProcessor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace mq::bench {

namespace {

using namespace test;
using game::ScreenKind;

constexpr int BATTLES = 30;
/// Growth is measured from here: by then every kind of battle screen and dialog has been loaded once.
constexpr int WARMED_UP = 5;
constexpr double MEGABYTE = 1024.0 * 1024.0;

/// Bytes that the program holds from the allocator, small blocks and mapped ones alike. Unlike the resident size, it
/// does not count what has been freed but not yet given back, so a leak shows in it and the allocator's moods don't.
double bytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// A field of /proc/self/status, such as "VmHWM", in kilobytes.
double statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1));
    }
    throw Error("/proc/self/status has no " + field);
}

/// An hour of play, in virtual milliseconds.
constexpr std::int64_t HOUR = 60 * 60 * 1000;
/// 15 minutes to unlock: a chest for the chest info.
constexpr int SILVER_CHEST = 2;
/// For a card's pop-up to open, before its buttons are touched.
constexpr int POP_UP_TIME = 300;

/// MQ_MEMORY_BATTLES shortens the run for hunting a leak; the figures of a shorter run don't compare with the full one.
int battleCount()
{
    const char* count = std::getenv("MQ_MEMORY_BATTLES");
    return count && std::atoi(count) > WARMED_UP ? std::atoi(count) : BATTLES;
}

/// The general log is a ring of many thousands of entries, so it grows all through the run: its count tells its share.
int logEntries()
{
    return logger().processor().generalLog().indexOfLastNote() + 1;
}

/// MQ_MEMORY_MINUTES shortens the hour in the same way.
std::int64_t playTime()
{
    const char* minutes = std::getenv("MQ_MEMORY_MINUTES");
    return minutes && std::atoi(minutes) > 0 ? std::int64_t{std::atoi(minutes)} * 60 * 1000 : HOUR;
}

/// The resident size now, read as cheaply as /proc allows.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

/// Resident megabytes by what is mapped: each library, the heaps and the anonymous mappings as one.
std::string residentByMapping()
{
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> kilobytes;
    std::string mapping = "[anonymous]";
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("Rss:")) {
            kilobytes[mapping] += std::stod(line.substr(4));
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            std::istringstream fields(line);
            std::string range, permissions, offset, device, inode, path;
            fields >> range >> permissions >> offset >> device >> inode;
            std::getline(fields >> std::ws, path);
            mapping = path.empty() ? "[anonymous]" : path.substr(path.rfind('/') + 1);
        }
    }
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [name, size] : kilobytes)
        sorted.emplace_back(size / 1024, name);
    std::ranges::sort(sorted, std::greater());
    std::string text;
    for (std::size_t index = 0; index < sorted.size() && index < 12; ++index)
        text += fmt::format("  {:8.1f} MB {}\n", sorted[index].first, sorted[index].second);
    return text;
}

/// What the driver holds for each texture, largest first.
std::string texturesInMemory()
{
    struct Held {
        std::int64_t bytes;
        const gpu::RootTexture* texture;
    };
    std::vector<Held> held;
    std::int64_t driver = 0;
    std::int64_t neverDrawn = 0;
    std::int64_t waiting = 0;
    std::int64_t waitingInMemory = 0;
    for (const gpu::RootTexture* texture : gpu::RootTexture::living()) {
        driver += texture->driverBytes();
        if (texture->lastDrawnFrame() < 0)
            neverDrawn += texture->driverBytes();
        waiting += texture->waitingBytes();
        waitingInMemory += texture->waitingResidentBytes();
        if (texture->driverBytes() + texture->waitingBytes() > 0)
            held.push_back({texture->driverBytes() + texture->waitingBytes(), texture});
    }
    std::ranges::sort(held, std::greater(), &Held::bytes);
    std::string text = fmt::format("  {:.1f} MB in the driver ({:.1f} MB of it never drawn), {:.1f} MB waiting to be "
                                   "sent ({:.1f} MB of it in memory), {} textures\n",
                                   static_cast<double>(driver) / MEGABYTE, static_cast<double>(neverDrawn) / MEGABYTE,
                                   static_cast<double>(waiting) / MEGABYTE,
                                   static_cast<double>(waitingInMemory) / MEGABYTE, held.size());
    for (std::size_t index = 0; index < held.size() && index < 30; ++index) {
        const gpu::RootTexture& texture = *held[index].texture;
        text += fmt::format(
            "  {:6.1f} MB {}x{} {}, drawn at level {} at most, last {} frames before{}\n",
            static_cast<double>(held[index].bytes) / MEGABYTE, texture.pixelWidth(), texture.pixelHeight(),
            texture.hasMipmaps() ? "with copies" : "alone", texture.deepestLevelDrawn(),
            texture.lastDrawnFrame() < 0 ? std::string("never")
                                         : std::to_string(runtime::frameNumber() - texture.lastDrawnFrame()),
            texture.isUploaded() ? std::string()
                                 : fmt::format(", not sent, {:.1f} MB in memory",
                                               static_cast<double>(texture.waitingResidentBytes()) / MEGABYTE));
    }
    return text;
}

/// What the allocator holds: in its heaps, used and free (a free page may have gone back to the system), and in large
/// blocks with pages of their own; what the large pixel buffers, which are mapped apart from it, hold in memory; and
/// the decoded sounds' share of the allocator's.
std::string allocatorAndPixels()
{
    const struct mallinfo2 info = mallinfo2();
    const gpu::PixelBuffer::Residency pixels = gpu::PixelBuffer::largeBuffers();
    return fmt::format(
        "  {:.1f} MB in use in the allocator's heaps, {:.1f} MB free there, {:.1f} MB in {} large blocks\n"
        "  {:.1f} MB of pixels in memory, of {:.1f} MB mapped for them\n"
        "  {:.1f} MB of decoded sounds and streamed music\n",
        static_cast<double>(info.uordblks) / MEGABYTE, static_cast<double>(info.fordblks) / MEGABYTE,
        static_cast<double>(info.hblkhd) / MEGABYTE, info.hblks, static_cast<double>(pixels.residentBytes) / MEGABYTE,
        static_cast<double>(pixels.mappedBytes) / MEGABYTE,
        static_cast<double>(game::AudioManager::instance().heldBytes()) / MEGABYTE);
}

/// Watches the peak of the resident size every frame and keeps a picture of what holds the memory when it rises.
class PeakWatch : public Object {
public:
    void setPlace(std::string place)
    {
        _place = std::move(place);
        _battleResident = 0;
    }
    double peak() const { return _peak; }
    /// The most that was resident as a frame of the battle since setPlace() ended.
    double battleResident() const { return _battleResident; }
    const std::string& peakPicture() const { return _picture; }

private:
    /// A new picture only once the peak has risen this far above the last: reading the maps takes milliseconds.
    static constexpr double PICTURE_STEP = 2;

    void init() override { runtime::onPhase(runtime::Phase::Render).addHandler({this, &PeakWatch::onFrame}); }

    void onFrame()
    {
        const bool inBattle = static_cast<bool>(game::BattleModeManager::instance);
        if (inBattle != _inBattle)
            _modeFrame = runtime::frameNumber();
        _inBattle = inBattle;
        if (inBattle)
            _battleResident = std::max(_battleResident, residentMegabytes());
        // The kernel's high-water mark also catches what came and went within the frame, such as a picture and its
        // driver copy side by side while it was sent; the resident size now tells how much of it is still held.
        const double highWater = statusKilobytes("VmHWM") / 1024;
        if (highWater <= _peak)
            return;
        _peak = highWater;
        if (highWater < _pictured + PICTURE_STEP)
            return;
        _pictured = highWater;
        _picture = fmt::format("{:.1f} MB at most {}, {} frames {} began; {:.1f} MB resident as that frame ended\n"
                               "By mapping:\n{}The allocator and pixels:\n{}Textures:\n{}",
                               highWater, _place, runtime::frameNumber() - _modeFrame,
                               inBattle ? "after the battle" : "after the menus", residentMegabytes(),
                               residentByMapping(), allocatorAndPixels(), texturesInMemory());
    }

    bool _inBattle = false;
    std::int64_t _modeFrame = 0;
    double _peak = 0;
    double _battleResident = 0;
    double _pictured = 0;
    std::string _place = "at the start";
    std::string _picture;
};

void report(const std::string& after)
{
    fmt::print(stderr, "After {}: {:.1f} MB in use, {:.1f} MB resident, peak {:.1f} MB, {} log entries\n", after,
               bytesInUse() / MEGABYTE, statusKilobytes("VmRSS") / 1024, statusKilobytes("VmHWM") / 1024, logEntries());
}

struct Memory : BattleJourney, TourTargets {
    static void SetUpTestSuite() { runtime::useVirtualTime(runtime::wallTime()); }

    Memory() { runtime::Stage::instance().openWindow("Memory benchmark"); }

    const Ref<FrameTimer> _timer = create<FrameTimer>();
    const Ref<PeakWatch> _peakWatch = create<PeakWatch>();

    void fightABattle()
    {
        tapText(text("screens.BattleChoice.buttons.battle"));
        waitForBattle();
        tapText(text("windows.battleFinish.okButton"), fightToTheEnd());
        waitForScreen(ScreenKind::BattleChoice);
        waitUntilIdle();
    }

    void toScreen(const std::string& button, ScreenKind kind)
    {
        tapTexture(button);
        waitForScreen(kind);
        waitUntilIdle();
    }

    void back(ScreenKind to)
    {
        pressBack();
        waitForScreen(to);
        waitUntilIdle();
    }

    /// A clan of the player and a mate who plays without the game, to chat and to fight friendly battles with.
    void startInAClan(const LocalServer::Change& change)
    {
        _mateDevice = local.seed([](server::Account& account) {
            account.level = 8;
            account.name = "Marta";
        });
        const Device player = local.seed(change);
        local.joinClan(_mateDevice, local.foundClan(player, {.title = "Night Shift"}));
        _mate = create<ProtocolClient>(_mateDevice);
        _mate->logIn();
        startOn(player);
    }

    static Ref<game::ClanScreenUI> clanUI()
    {
        return game::MainModeManager::instance()->screen(ScreenKind::Clan).as<game::ClanScreen>()->ui();
    }

    static Ref<game::MarketScreenUI> market()
    {
        return game::MainModeManager::instance()->screen(ScreenKind::Market).as<game::MarketScreen>()->ui();
    }

    /// A copy of the first card on offer that has any left, and a pack of gold for crystals. The card that the tour
    /// looks at is not bought, so that its pop-up keeps offering its information rather than an upgrade.
    void buyInTheMarket()
    {
        const auto& offers = game::Player::instance()->market.availableCards;
        const int lookedAt = game::Player::instance()->cards.currentDeck()->cards().at(0)->libId;
        for (std::size_t index = 0; index < offers.size(); ++index) {
            if (offers[index]->countLeft() == 0 || offers[index]->card->id == lookedAt)
                continue;
            const double goldBefore = account().gold;
            tap(market()->cardsPanel()->items().at(index));
            waitForScreen(ScreenKind::CardBuy);
            waitUntilIdle();
            const auto panel = game::MainModeManager::instance()
                                   ->screen(ScreenKind::CardBuy)
                                   .as<game::CardBuyScreen>()
                                   ->ui()
                                   ->buyPanel();
            tap(panel->buyOneCardBtn());
            waitUntil([&] { return account().gold < goldBefore; }, "the card to be bought");
            back(ScreenKind::Market);
            break;
        }
        const double crystalsBefore = account().crystals;
        navigation().gotoBuyGold();
        wait(2000);
        tap(market()->goldPanel()->items().at(0));
        tapText(text("windows.goldBuy.buyBtn"), waitFor<game::BuyGoldWindow>());
        waitUntil([&] { return account().crystals < crystalsBefore; }, "the gold to be bought");
        waitUntil([] { return !find<game::BuyGoldWindow>(); }, "the gold window to close");
        waitUntilIdle();
    }

    /// A word from the mate and one from the player.
    void chatInTheClan()
    {
        const auto chat = clanUI()->chatContent();
        waitUntil([&] { return clanUI()->currentContent() == chat; }, "the chat");
        _mate->call("clan.message", Value::object({{"type", "text"}, {"text", "Back from the quarry"}}));
        waitUntilIdle();
        tap(chat->newMessageButton());
        waitUntil([] { return clanUI()->inputPanel()->parent() != nullptr; }, "the input bar");
        type("Well dug");
        tapText("Ok");
        waitUntilIdle();
        wait(1000);
    }

    /// Offered from the chat's header, taken up by the mate and fought to its result.
    void fightAFriendlyBattle()
    {
        tap(clanUI()->chatContent()->title()->battleBtn());
        tapText(text("buttons.play"), waitFor<game::FriendlyBattleWindow>());
        waitUntil([] { return !clanUI()->battleMesssageID().empty(); }, "the confirmed offer");
        _mate->call("clan.battle.join", Value::object({{"messageId", clanUI()->battleMesssageID()}}));
        _mate->call("battle.start");
        waitForBattle();
        tapText(text("windows.battleFinish.okButton"), fightToTheEnd());
        waitUntil([] { return !game::BattleModeManager::instance; }, "the menus");
        waitUntilIdle();
        // What the mate heard is of no interest, and would grow through the hour.
        _mate->events.clear();
    }

    /// Every screen of the game once, through its own buttons and the back key, and a battle of each kind.
    void tour()
    {
        toScreen("imgs/ico_btn_04a_market.png", ScreenKind::Market);
        if (_mate)
            buyInTheMarket();
        toScreen("imgs/ico_btn_04a_cards.png", ScreenKind::Cards);
        tap(firstDeckCard());
        wait(POP_UP_TIME);
        tapText(text("buttons.info"));
        waitForScreen(ScreenKind::CardInfo);
        back(ScreenKind::Cards);
        toScreen("imgs/ico_btn_04a_clans.png", ScreenKind::Clan);
        if (_mate) {
            chatInTheClan();
            fightAFriendlyBattle();
        }
        toScreen("imgs/ico_btn_04a_pvp.png", ScreenKind::PVE);
        toScreen("imgs/ico_btn_05a_battle.png", ScreenKind::BattleChoice);

        tap(find<game::ChestsOpenPanel>()->getChestAt(0));
        waitForScreen(ScreenKind::ChestInfo);
        back(ScreenKind::BattleChoice);
        tap(mainScreen()->areanaImg());
        waitForScreen(ScreenKind::Arena);
        back(ScreenKind::BattleChoice);
        toScreen("imgs/ico_btn_02a_player.png", ScreenKind::Player);
        back(ScreenKind::BattleChoice);
        toScreen("imgs/ico_btn_01a_message.png", ScreenKind::Journal);
        back(ScreenKind::BattleChoice);
        toScreen("imgs/ico_btn_01a_top.png", ScreenKind::Top);
        back(ScreenKind::BattleChoice);
        toScreen("imgs/ico_btn_01a_replay.png", ScreenKind::ReplayTV);
        tapText(text("screens.ReplayTV.watch"));
        waitForBattle();
        back(ScreenKind::ReplayTV);
        back(ScreenKind::BattleChoice);
        tapTexture("imgs/ico_btn_01a_options.png");
        waitFor<game::SettingWindow>();
        pressBack();
        waitUntil([] { return !find<game::SettingWindow>(); }, "the settings to close");

        tapTexture("imgs/ico_btn_01a_training.png");
        waitForBattle();
        pressBack();
        tapText(text("windows.battleFinish.okButton"), waitFor<game::ExitBattleWindow>());
        waitForScreen(ScreenKind::BattleChoice);
        waitUntilIdle();
        fightABattle();
    }

    Device _mateDevice;
    Ref<ProtocolClient> _mate;
};

TEST_F(Memory, OverThirtyBattles)
{
    start([](server::Account& account) { account.level = 8; });
    report("the start");
    fmt::print(stderr, "At the start's peak: {}\n", _peakWatch->peakPicture());
    double warmedUp = 0;
    const int battles = battleCount();
    for (int battle = 1; battle <= battles; ++battle) {
        _peakWatch->setPlace(fmt::format("in battle {} or the menus after it", battle));
        fightABattle();
        report(fmt::format("battle {}", battle));
        fmt::print(stderr, "  At most {:.1f} MB resident as a frame of the battle ended, {:.1f} MB of decoded sounds\n",
                   _peakWatch->battleResident(),
                   static_cast<double>(game::AudioManager::instance().heldBytes()) / MEGABYTE);
        if (battle == WARMED_UP)
            warmedUp = bytesInUse();
    }
    fmt::print(stderr, "At the peak: {}\n", _peakWatch->peakPicture());
    fmt::print("memory.peak_mb {:.0f} MB\n", statusKilobytes("VmHWM") / 1024);
    fmt::print("memory.growth_percent {:.2f} %\n", (bytesInUse() / warmedUp - 1) * 100);
}

TEST_F(Memory, OverAnHour)
{
    constexpr int FIRST_ARENA = 1;
    local->transact([&] { server::replays::stageExhibition(*local, FIRST_ARENA); });
    startInAClan([](server::Account& account) {
        account.level = 8;
        account.gold = 1'000'000;
        account.crystals = 1'000'000;
        account.chests = {{1, {SILVER_CHEST}}};
    });
    const std::int64_t end = runtime::getTimer() + playTime();
    // The first tour loads what is loaded once; growth counts from the end of the second, when every cache has met
    // every screen once more.
    double afterSecondTour = 0;
    int tours = 0;
    while (tours < 2 || runtime::getTimer() < end) {
        tour();
        ++tours;
        report(fmt::format("tour {} ({} min)", tours, (runtime::getTimer() - end + playTime()) / 60000));
        if (tours == 2)
            afterSecondTour = bytesInUse();
    }
    fmt::print("memory.hour_growth_percent {:.2f} %\n", (bytesInUse() / afterSecondTour - 1) * 100);
}

} // namespace

} // namespace mq::bench
