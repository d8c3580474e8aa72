// The PvE tab: energy bought and spent, a boss beaten, the next arena unlocked, and the boss preview.

#include "app/project/App.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/data/Player.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/screens/boss/BossScreen.h"
#include "game/screens/pvp/PVEScreen.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/windows/BattleFinishWindow.h"
#include "localserver/ApiError.h"
#include "localserver/Server.h"
#include "platform/gpu/Stage.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::test {
namespace {

using namespace game;

class Pve : public BattleJourney {
protected:
    static Ref<PVEScreenUI> tab() { return MainModeManager::instance()->screen(ScreenKind::PVE).as<PVEScreen>()->ui(); }
    static const PlayerPVEData& progress() { return Player::instance()->pveData; }

    /// A player strong enough to beat the bosses of the first arena, with `energy` and crystals.
    void startWith(int energy, const std::function<void(server::Account::Pve&)>& pve = {})
    {
        start([&](server::Account& account) {
            account.level = 8;
            account.crystals = 100;
            account.gold = 1000;
            for (auto& [id, card] : account.cards)
                card.level = 9;
            account.pve.energy = energy;
            account.pve.energyStamp = 1e15;
            if (pve)
                pve(account.pve);
        });
    }

    void openTab()
    {
        tapTexture("imgs/ico_btn_04a_pvp.png");
        waitForScreen(ScreenKind::PVE);
        waitUntilIdle();
    }

    /// Wins the fight and comes back to the tab, past the chest and the main screen.
    void winFight(const Ref<BossPanel>& panel)
    {
        tap(panel->fightButton());
        waitForBattle();
        const auto result = fightToTheEnd();
        EXPECT_TRUE(findText("WINNER!", result));
        tapText(text("windows.battleFinish.okButton"), result);
        waitUntil([] { return !BattleModeManager::instance; }, "the menus");
        waitUntilIdle();
        // The boss's chest is revealed, and leaving the reveal leads to the main screen.
        waitForScreen(ScreenKind::Drop);
        for (int taps = 0; taps < 30 && isScreen(currentScreen(), ScreenKind::Drop); ++taps) {
            tap(centerOf(currentScreen()));
            wait(800);
        }
        waitForScreen(ScreenKind::BattleChoice);
        openTab();
    }
};

TEST_F(Pve, EnergyIsBoughtWhenAFightCostsMoreThanThereIs)
{
    startWith(1);
    openTab();
    saveScreenshot("pve");
    EXPECT_TRUE(findText("1/10"));
    EXPECT_TRUE(tab()->randomPanel()->fightButton()->isDisabled());
    EXPECT_FALSE(tab()->challengePanel()->fightButton()->isDisabled());
    EXPECT_TRUE(tab()->unlockButton()->isDisabled());
    EXPECT_TRUE(findText(text("pve.challengeBoss") + " 1/4"));

    tap(tab()->challengePanel()->fightButton());
    const auto confirm = waitFor<MessageBoxWindow>();
    EXPECT_TRUE(findText("Refill your energy to 10 for 10 crystals?", confirm));
    saveScreenshot("pve-energy");
    tapText(text("buttons.buy"), confirm);
    waitUntil([&] { return account().crystals == 90 && account().pve.energy == 10; });
    waitForText("10/10");
    EXPECT_EQ(Player::instance()->money.hard.intValue(), 90);
    // The next refill costs more.
    EXPECT_EQ(progress().energyScale(), 5);
}

TEST_F(Pve, AFailedPurchaseOrUnlockThatTheGameSurvivesLeavesNothingBlocked)
{
    startWith(1, [](server::Account::Pve& pve) { pve.isCompleted = true; });
    openTab();
    // The server is busy, with an error after which the game goes on.
    const std::string busy = std::string("Busy, try again ") + app::App::ALLOWED_SAPI_ERROR;
    for (const char* method : {"pve.energy.buy", "pve.unlock"}) {
        local->methods.insert_or_assign(method, server::Method(server::Access::Player, [busy](server::Call&) -> Value {
                                            throw server::ApiError("UserError.Busy", busy);
                                        }));
    }
    allowError("Busy, try again");

    tap(tab()->randomPanel()->fightButton());
    tapText(text("buttons.buy"), waitFor<MessageBoxWindow>());
    // The server API reconnects after such an error, and the stage waits for that.
    waitUntil([] { return display::StarSYS::stage->touchable(); }, "the connection");
    waitUntilIdle();
    EXPECT_EQ(account().crystals, 100);
    EXPECT_EQ(Player::instance()->money.hard.intValue(), 100);

    // Slow enough to see the button wait for the answer.
    local->api.latency = unowned([](const Value&, double& delay) { delay = 1000; });
    tap(tab()->unlockButton());
    EXPECT_TRUE(tab()->unlockButton()->isDisabled());
    waitUntil([] { return !tab()->unlockButton()->isDisabled(); }, "the unlock button");
    waitUntil([] { return display::StarSYS::stage->touchable(); }, "the connection");
    waitUntilIdle();
    EXPECT_EQ(account().pve.arena, 1);
    EXPECT_EQ(Player::instance()->money.soft.intValue(), 1000);
}

/// Where the launch of a fight stands when the connection breaks.
enum class Cut {
    /// The server has prepared the fight, and its answer is still on its way.
    PrepareAnswered,
    /// The server has started the fight; neither the answer nor "battle.started" has arrived.
    StartAnswered,
    /// The start request never reached the fight.
    StartUnheard,
};

struct CutLaunch {
    const char* name;
    Cut cut;
};

class PveCutLaunch : public Pve, public testing::WithParamInterface<CutLaunch> {};

TEST_P(PveCutLaunch, LeavesNothingBlockedAndTheFightStartsAfterTheReconnect)
{
    startWith(10);
    openTab();
    allowError("SOCKET CLOSED");
    const Cut cut = GetParam().cut;
    const server::Method start = local->methods.at("pve.battle.start");
    bool startUnheard = false;
    if (cut == Cut::StartUnheard) {
        local->methods.insert_or_assign("pve.battle.start",
                                        server::Method(start.access, [&startUnheard](server::Call&) -> Value {
                                            startUnheard = true;
                                            return Value::object();
                                        }));
    }
    const auto isHeld = [&] {
        const Ref<server::Battle> battle = serversBattle();
        if (cut == Cut::StartUnheard)
            return startUnheard;
        return battle && battle->phase == (cut == Cut::PrepareAnswered ? server::Battle::Phase::Prepared
                                                                       : server::Battle::Phase::Running);
    };
    local->api.latency = {this, [&isHeld](const Value&, double& delay) {
                              if (isHeld())
                                  delay = 10'000;
                          }};

    tap(tab()->challengePanel()->fightButton());
    waitUntil(isHeld, "the server's answer");
    wait(100);
    cutConnection();
    local->api.latency = {};
    local->methods.insert_or_assign("pve.battle.start", start);

    if (cut == Cut::PrepareAnswered) {
        // Without its start state the fight is given up, and the menus are the player's again.
        waitUntil([] { return isIdle() && !BattleModeManager::instance; }, "the menus");
        EXPECT_EQ(account().pve.energy, 10);
        // A launch while the connection is still down, its requests held back, is given up as soon as it asks.
        ASSERT_FALSE(local->sessions.isOnline(account().uid));
        MainGameManager::instance()->startPvEBattle(BattleType::PVE_NEXT);
        waitForScreen(ScreenKind::Default);
        waitUntil(
            [] { return isIdle() && !BattleModeManager::instance && !isScreen(currentScreen(), ScreenKind::Default); },
            "the menus again");
        waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the reconnect", 2 * PATIENCE);
        // The queue of requests resumes a moment later.
        wait(1000);
        openTab();
        tap(tab()->challengePanel()->fightButton());
    }
    waitForScreen(ScreenKind::Battle, 2 * PATIENCE);
    waitUntilIdle();
    EXPECT_EQ(serversBattle()->phase, server::Battle::Phase::Running);
    EXPECT_EQ(account().pve.energy, 8);
}

INSTANTIATE_TEST_SUITE_P(Pve, PveCutLaunch,
                         testing::Values(CutLaunch{"WhileTheFightIsPrepared", Cut::PrepareAnswered},
                                         CutLaunch{"WhileItStarts", Cut::StartAnswered},
                                         CutLaunch{"BeforeTheServerHearsOfTheStart", Cut::StartUnheard}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pve, TheChallengeRowShowsOnlyWhatChangedSinceTheLastVisit)
{
    startWith(10, [](server::Account::Pve& pve) { pve.bot = 1; });
    openTab();
    const BossPanel& row = *tab()->challengePanel();
    const auto opaque = [](const Ref<gpu::DisplayObject>& piece) { return piece->alpha() == 1; };
    EXPECT_TRUE(opaque(row.smallBossArmature(0)->display()));
    EXPECT_FALSE(opaque(row.smallBossArmature(1)->display()));
    EXPECT_EQ(row.smallBossDark(1)->alpha(), 0);
    EXPECT_TRUE(opaque(row.smallBossDark(2)));

    // A boss is beaten while the player is elsewhere.
    tapTexture("imgs/ico_btn_05a_battle.png");
    waitForScreen(ScreenKind::BattleChoice);
    Value pve = account().pveRecord();
    pve.set("bot", 2);
    Player::instance()->pveData.load(DataProxy(pve, "pve"));
    openTab();
    EXPECT_TRUE(opaque(row.smallBossArmature(0)->display()));
    EXPECT_FALSE(opaque(row.smallBossArmature(1)->display()));
    waitUntil([&] { return opaque(row.smallBossArmature(1)->display()); }, "the second boss beaten");
    EXPECT_TRUE(opaque(row.smallBossDark(2)));
    waitUntil([&] { return row.smallBossDark(2)->alpha() == 0; }, "the third boss lit");
    EXPECT_FALSE(opaque(row.smallBossArmature(2)->display()));
    EXPECT_FALSE(row.bigBoss()->animation().isPlaying());
}

TEST_F(Pve, BeatingAPacksGeneralBossNamesItOnceOnTheWayBack)
{
    startWith(2, [](server::Account::Pve& pve) { pve.bot = 3; });
    openTab();
    winFight(tab()->challengePanel());
    EXPECT_EQ(account().pve.energy, 0);
    EXPECT_EQ(progress().level(), 1);
    EXPECT_EQ(progress().botIndex(), 0);
    EXPECT_TRUE(findText(text("pve.challengeBoss") + " 2/4"));
    // The message fades in after a second, and out again before its four seconds are over.
    EXPECT_FALSE(findText(text("pve.bossPackComplete") + " Old Grindstone"));
    wait(1600);
    EXPECT_TRUE(findText(text("pve.bossPackComplete") + " Old Grindstone"));
    saveScreenshot("pve-pack");
    wait(2500);
    EXPECT_FALSE(findText(text("pve.bossPackComplete") + " Old Grindstone"));

    tapTexture("imgs/ico_btn_05a_battle.png");
    waitForScreen(ScreenKind::BattleChoice);
    wait(4000);
    openTab();
    EXPECT_FALSE(findText(text("pve.bossPackComplete") + " Old Grindstone"));
}

TEST_F(Pve, TheLastBossCompletesTheArenaAndGoldOpensTheNext)
{
    startWith(2, [](server::Account::Pve& pve) { pve.level = 3, pve.bot = 3; });
    openTab();
    winFight(tab()->challengePanel());
    EXPECT_TRUE(progress().isCompleted());
    EXPECT_EQ(tab()->challengePanel()->bigBoss()->animation().lastAnimationName(), "end");
    EXPECT_TRUE(tab()->challengePanel()->fightButton()->isDisabled());
    EXPECT_FALSE(tab()->randomPanel()->fightButton()->isDisabled());
    EXPECT_FALSE(tab()->unlockButton()->isDisabled());

    const double gold = account().gold;
    tap(tab()->unlockButton());
    waitUntil([&] { return account().pve.arena == 2; });
    waitUntilIdle();
    EXPECT_EQ(account().gold, gold - 500);
    EXPECT_EQ(Player::instance()->money.soft.value(), gold - 500);
    EXPECT_EQ(progress().arenaID(), 2);
    EXPECT_FALSE(progress().isCompleted());
    EXPECT_TRUE(tab()->unlockButton()->isDisabled());
    EXPECT_TRUE(findText(text("pve.challengeBoss") + " 1/4"));
    EXPECT_FALSE(findText(text("pve.bossPackComplete") + " Rumblejaw"));

    tap(tab()->randomPanel()->chestPicture());
    const auto preview = waitForScreen(ScreenKind::Boss).as<BossScreen>();
    saveScreenshot("boss");
    EXPECT_TRUE(findText("Grindstone the Grey"));
    EXPECT_TRUE(findText(text("pve.bossDescriptionExtra")));
    ASSERT_EQ(preview->ui()->cardsPanel()->getCardsList().size(), 1u);
    EXPECT_EQ(preview->ui()->cardsPanel()->getCardsList()[0]->cardData()->libId, 25);
    pressBack();
    waitForScreen(ScreenKind::PVE);
}

} // namespace
} // namespace mq::test
