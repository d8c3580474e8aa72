// The game's memory over 30 rated battles, each begun from the main screen's button, fought by touch to its result and
// left for the main screen again; then over an hour of play, a tour of every screen with a training and a rated battle,
// again and again. Both run on the virtual clock, so that they take minutes, not hours; what they draw, the software
// renderer draws. The local server shares the process, so the figures hold its share as well.

#include "bench/FrameTimer.h"
#include "bench/TourTargets.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/ExitBattleWindow.h"
#include "game/windows/SettingWindow.h"
#include "localserver/Server.h"
#include "localserver/battle/Replays.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/journeys/BattleJourney.h"
#include "util/log/ILogger.h"
#include "util/log/LogProcessor.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>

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

void report(const std::string& after)
{
    fmt::print(stderr, "After {}: {:.1f} MB in use, {:.1f} MB resident, {} log entries\n", after,
               bytesInUse() / MEGABYTE, statusKilobytes("VmRSS") / 1024, logEntries());
}

struct Memory : BattleJourney, TourTargets {
    static void SetUpTestSuite() { runtime::useVirtualTime(runtime::wallTime()); }

    Memory() { runtime::Stage::instance().openWindow("Memory benchmark"); }

    const Ref<FrameTimer> _timer = create<FrameTimer>();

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

    /// Every screen of the game once, through its own buttons and the back key, and a battle of each kind.
    void tour()
    {
        toScreen("imgs/ico_btn_04a_market.png", ScreenKind::Market);
        toScreen("imgs/ico_btn_04a_cards.png", ScreenKind::Cards);
        tap(firstDeckCard());
        wait(POP_UP_TIME);
        tapText(text("buttons.info"));
        waitForScreen(ScreenKind::CardInfo);
        back(ScreenKind::Cards);
        toScreen("imgs/ico_btn_04a_clans.png", ScreenKind::Clan);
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
};

TEST_F(Memory, OverThirtyBattles)
{
    start([](server::Account& account) { account.level = 8; });
    report("the start");
    double warmedUp = 0;
    const int battles = battleCount();
    for (int battle = 1; battle <= battles; ++battle) {
        fightABattle();
        report(fmt::format("battle {}", battle));
        if (battle == WARMED_UP)
            warmedUp = bytesInUse();
    }
    fmt::print("memory.peak_mb {:.0f} MB\n", statusKilobytes("VmHWM") / 1024);
    fmt::print("memory.growth_percent {:.2f} %\n", (bytesInUse() / warmedUp - 1) * 100);
}

TEST_F(Memory, OverAnHour)
{
    constexpr int FIRST_ARENA = 1;
    local->transact([&] { server::replays::stageExhibition(*local, FIRST_ARENA); });
    start([](server::Account& account) {
        account.level = 8;
        account.gold = 5000;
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
