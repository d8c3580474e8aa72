// The longest frame of a tour through the screens, through the game's own buttons and back key: the tabs, card info,
// chest info, the side screens of the main screen, the ladder, the settings, a replay, a training battle and a rated
// one. Every frame is timed by the wall clock from the start of its input to the end of its drawing; the frames from a
// tap until the screen that it leads to stands still belong to that switch. The tour runs on the real clock, but for
// the rated battle's minutes. Standard error tells each switch's worst frame, with the processor time that it took and
// when it began on the steady clock, by which a profile recorded on CLOCK_MONOTONIC finds it.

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

#include <fmt/format.h>

namespace mq::bench {

namespace {

using namespace test;
using game::ScreenKind;

/// 15 minutes to unlock: a chest for the chest info.
constexpr int SILVER_CHEST = 2;
/// For a card's pop-up to open, before its buttons are touched.
constexpr int POP_UP_TIME = 300;
/// After a screen has arrived, for what it loads once it stands.
constexpr int AFTERMATH = 500;

struct Switches : BattleJourney, TourTargets {
    struct Switch {
        std::string name;
        double worstFrame = 0;
        double worstFrameProcessor = 0;
        double worstFrameStart = 0;
    };

    Switches()
    {
        _timer->onFrame = [this](double milliseconds) {
            if (!_isTiming || milliseconds <= _switches.back().worstFrame)
                return;
            Switch& timed = _switches.back();
            timed.worstFrame = milliseconds;
            timed.worstFrameProcessor = _timer->lastProcessorMilliseconds();
            timed.worstFrameStart = _timer->lastStart();
        };
        runtime::Stage::instance().openWindow("Switch benchmark");
    }

    /// Times the frames of `go`, which must return once the switch has arrived.
    void through(std::string name, const std::function<void()>& go)
    {
        waitUntilIdle();
        _switches.push_back({std::move(name)});
        _isTiming = true;
        go();
        waitUntilIdle();
        wait(AFTERMATH);
        _isTiming = false;
    }

    void toScreen(std::string name, const std::string& button, ScreenKind kind)
    {
        through(std::move(name), [&] {
            tapTexture(button);
            waitForScreen(kind);
        });
    }

    void back(ScreenKind to)
    {
        through(fmt::format("back to {}", game::nameOf(to)), [&] {
            pressBack();
            waitForScreen(to);
        });
    }

    void tourTheTabsAndCardInfo()
    {
        toScreen("the market tab", "imgs/ico_btn_04a_market.png", ScreenKind::Market);
        toScreen("the cards tab", "imgs/ico_btn_04a_cards.png", ScreenKind::Cards);
        through("card info", [&] {
            tap(firstDeckCard());
            wait(POP_UP_TIME);
            tapText(text("buttons.info"));
            waitForScreen(ScreenKind::CardInfo);
        });
        back(ScreenKind::Cards);
        toScreen("the clan tab", "imgs/ico_btn_04a_clans.png", ScreenKind::Clan);
        toScreen("the PvE tab", "imgs/ico_btn_04a_pvp.png", ScreenKind::PVE);
        toScreen("the battle tab", "imgs/ico_btn_05a_battle.png", ScreenKind::BattleChoice);
    }

    void tourTheMainScreensSideScreens()
    {
        through("chest info", [&] {
            tap(find<game::ChestsOpenPanel>()->getChestAt(0));
            waitForScreen(ScreenKind::ChestInfo);
        });
        back(ScreenKind::BattleChoice);
        through("the ladder", [&] {
            tap(mainScreen()->areanaImg());
            waitForScreen(ScreenKind::Arena);
        });
        back(ScreenKind::BattleChoice);
        const struct {
            const char* name;
            const char* button;
            ScreenKind kind;
        } SIDE_SCREENS[] = {
            {"the profile", "imgs/ico_btn_02a_player.png", ScreenKind::Player},
            {"the journal", "imgs/ico_btn_01a_message.png", ScreenKind::Journal},
            {"the leaderboard", "imgs/ico_btn_01a_top.png", ScreenKind::Top},
        };
        for (const auto& side : SIDE_SCREENS) {
            toScreen(side.name, side.button, side.kind);
            back(ScreenKind::BattleChoice);
        }
        toScreen("the replay TV", "imgs/ico_btn_01a_replay.png", ScreenKind::ReplayTV);
        through("into a replay", [&] {
            tapText(text("screens.ReplayTV.watch"));
            waitForBattle();
        });
        back(ScreenKind::ReplayTV);
        back(ScreenKind::BattleChoice);
        through("the settings", [&] {
            tapTexture("imgs/ico_btn_01a_options.png");
            waitFor<game::SettingWindow>();
        });
        through("closing the settings", [&] {
            pressBack();
            waitUntil([] { return !find<game::SettingWindow>(); }, "the settings to close");
        });
    }

    void tourTheBattles()
    {
        through("into a training battle", [&] {
            tapTexture("imgs/ico_btn_01a_training.png");
            waitForBattle();
        });
        through("out of a training battle", [&] {
            pressBack();
            tapText(text("windows.battleFinish.okButton"), waitFor<game::ExitBattleWindow>());
            waitForScreen(ScreenKind::BattleChoice);
        });
        through("into a rated battle", [&] {
            tapText(text("screens.BattleChoice.buttons.battle"));
            waitForBattle();
        });
        // A rated battle cannot be left, and lasts minutes, so it is fought to its end on the virtual clock, untimed.
        // A frame does the same work on either clock, so the way back from its result is timed there.
        runtime::useVirtualTime(runtime::wallTime());
        const Ref<game::BattleFinishWindow> result = fightToTheEnd();
        through("from the result to the main screen", [&] {
            tapText(text("windows.battleFinish.okButton"), result);
            waitForScreen(ScreenKind::BattleChoice);
        });
    }

    const Ref<FrameTimer> _timer = create<FrameTimer>();
    std::vector<Switch> _switches;
    bool _isTiming = false;
};

TEST_F(Switches, WorstFrame)
{
    constexpr int FIRST_ARENA = 1;
    local->transact([&] { server::replays::stageExhibition(*local, FIRST_ARENA); });
    start([](server::Account& account) {
        account.level = 8;
        account.gold = 5000;
        account.chests = {{1, {SILVER_CHEST}}};
    });
    tourTheTabsAndCardInfo();
    tourTheMainScreensSideScreens();
    tourTheBattles();

    const auto worst = std::ranges::max_element(_switches, {}, &Switch::worstFrame);
    for (const Switch& each : _switches)
        fmt::print(stderr, "{:>7.1f} ms ({:>6.1f} ms of processor at {:.3f} s)  {}\n", each.worstFrame,
                   each.worstFrameProcessor, each.worstFrameStart / 1000, each.name);
    fmt::print(stderr, "The worst frame was in the switch {}.\n", worst->name);
    fmt::print("switch.worst_frame_ms {:.1f} ms\n", worst->worstFrame);
}

} // namespace

} // namespace mq::bench
