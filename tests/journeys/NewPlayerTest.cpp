// A new account's whole road by touch: the tutorial from its first battle to the name, a rated battle and its chest;
// then a fresh start of the game that finds all of it kept.

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/lib/ChestLibrary.h"
#include "game/logicServer/state/WorldState.h"
#include "game/module/MainModeManager.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/screens/cardInfo/CardInfoScreen.h"
#include "game/screens/cards/CardsScreen.h"
#include "game/screens/cards/ui/MainCardsPanel.h"
#include "game/screens/drop/DropScreen.h"
#include "game/screens/drop/ui/DropItem.h"
#include "game/uiComponents/input/TBStageText.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/ChangeNameWindow.h"
#include "game/windows/TutorialWindow.h"
#include "platform/core/Json.h"
#include "root/LaunchConfig.h"
#include "tests/journeys/Agreement.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/ChildProcess.h"

#include <fmt/format.h>

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

constexpr const char* CURSOR = "imgs/tutor_cur_01.png";
constexpr const char* CARDS_TAB = "imgs/ico_btn_04a_cards.png";
constexpr const char* BATTLE_TAB = "imgs/ico_btn_05a_battle.png";
constexpr const char* NAME = "Quarry Newbie";
constexpr int TUTORIAL_CHEST = 100;

struct NewPlayer : BattleJourney {
    static int step() { return player().tutorial.nextStep(); }

    /// The tile of the lowest slot that holds a chest of that kind.
    Ref<PlayerChestView> tileOfChest(int chestId) const
    {
        for (const auto& [index, chest] : account().chests) {
            if (index >= 1 && chest.id == chestId)
                return find<ChestsOpenPanel>()->getChestAt(index - 1);
        }
        return nullptr;
    }

    void waitForCursor()
    {
        waitUntil([] { return static_cast<bool>(findTexture(CURSOR)); }, "the hand of the tutorial");
        wait(300);
    }

    /// Closes the tutorial's dialogs and follows its hand whenever they show; otherwise plays as the arena's bot would.
    /// Returns when the result is shown.
    Ref<BattleFinishWindow> fight()
    {
        waitForBattle();
        constexpr double LONGEST_BATTLE = 600'000;
        while (!find<BattleFinishWindow>() && shownState().timeStamp < LONGEST_BATTLE) {
            if (const auto dialog = find<TutorialWindow>()) {
                waitFor<TutorialWindow>();
                tapText(text("windows.tutorial.closeBtn"), dialog);
                wait(1000);
            } else if (findTexture(CURSOR)) {
                playCard();
                wait(500);
            } else {
                playSensibly();
                // Two frames a second of battle are enough to watch it, and keep the journey short.
                skip(1000, 500);
            }
        }
        return waitFor<BattleFinishWindow>();
    }

    /// What a player who has not chosen a name is called, worked out from the server's record of him.
    std::string defaultName() const { return text("defaultName") + " " + std::to_string(account().uid); }

    void fightTutorialBattle()
    {
        const auto result = fight();
        EXPECT_TRUE(findText(defaultName(), result)) << "the result names a nameless player as everywhere else";
        tapText("OK", result);
        // The first battle, lost, starts again at once.
        waitUntil([] {
            return (!find<BattleFinishWindow>() && isScreen(currentScreen(), ScreenKind::BattleChoice)) ||
                   (isScreen(currentScreen(), ScreenKind::Battle) && step() == 1);
        });
        waitUntilIdle();
    }

    /// Taps the reward reveal through, one reward at a time, until the main screen is back.
    void tapThroughReveal()
    {
        waitForScreen(ScreenKind::Drop);
        const auto reveal = [] { return find<DropScreenUI>(); };
        const auto onReveal = [] { return currentScreen()->kind() == ScreenKind::Drop; };
        while (onReveal()) {
            waitUntil(
                [&] {
                    const auto item = reveal() ? reveal()->dropItem() : nullptr;
                    return !onReveal() ||
                           (item && isShown(item->information()) && item->animComplete() && item->progressEnded());
                },
                "a reward to be counted");
            if (onReveal())
                tap(centerOf(reveal()));
            wait(300);
        }
        waitForScreen(ScreenKind::BattleChoice);
    }

    void unlockAndOpen(const Ref<PlayerChestView>& tile, int unlockMilliseconds)
    {
        tap(tile);
        waitForScreen(ScreenKind::ChestInfo);
        tapText("Start unlock");
        waitForScreen(ScreenKind::BattleChoice);
        waitAway(unlockMilliseconds);
        tapText("Tap to open", tile);
        tapThroughReveal();
    }

    void expectThePlayerAsTheServerHasHim()
    {
        for (int tries = 0; tries < 100 && !disagreementWithServer(account()).empty(); ++tries)
            wait(100);
        EXPECT_EQ(disagreementWithServer(account()), "");
    }

    /// What a player would miss after a restart.
    static Value kept()
    {
        Value cards = Value::object();
        for (const auto& card : player().cards.allCards()) {
            if (card->playerHas)
                cards.set(std::to_string(card->libId), Value::array({card->count.value(), card->level.value()}));
        }
        return Value::object({{"name", player().name()},
                              {"level", player().level.level.intValue()},
                              {"gold", player().money.soft.value()},
                              {"crystals", player().money.hard.value()},
                              {"step", step()},
                              {"cards", cards}});
    }

    void winTheFirstBattle(const Device& newcomer);
    void openTheTutorialsChestAndUpgradeACard();
    void winTrainingBattles(int count);
    void chooseANameAndOpenTheChests();
    void winARatedBattle();
    void openTheOnlyChest();

    /// Plays `road` in a child process, as the first run of the game on `player`'s device, then starts the game again
    /// in this one, which has not launched it yet, on the server's stored state: nothing may be missing.
    void playThenRestart(const Device& player, const std::function<void()>& road)
    {
        const ChildRun first = runInChildProcess([&] {
            startOn(player);
            road();
            return kept();
        });
        ASSERT_TRUE(first.succeeded) << "the first run failed";

        local.restart();
        startOn(player);
        waitForScreen(ScreenKind::BattleChoice);
        wait(1000);
        saveScreenshot("new-player-restarted");
        EXPECT_EQ(toJson(kept()), toJson(first.report));
        EXPECT_FALSE(find<ChangeNameWindow>());
        EXPECT_FALSE(findTexture(CURSOR));
        EXPECT_TRUE(findText(NAME));
        expectThePlayerAsTheServerHasHim();
    }

    /// A named player past the tutorial, with the cards that its chests give. A rated battle is fought here without
    /// the tutorial before it, so chance is not as it was for a player who came through it: his deck is upgraded to
    /// beat the bots of the lowest ratings in a few tries.
    Device seedATutorialGraduate()
    {
        static constexpr std::pair<int, int> CARD_COUNTS[] = {{5, 6},  {6, 8},  {7, 14}, {8, 2}, {9, 3},
                                                              {11, 1}, {14, 1}, {39, 1}, {40, 2}};
        static constexpr int DECK[] = {5, 6, 7, 8, 9, 11, 39, 40};
        static constexpr int DECK_LEVEL = 3;
        return local.seed([](server::Account& account) {
            account.name = NAME;
            account.cards.clear();
            for (const auto& [cardId, count] : CARD_COUNTS)
                account.cards[cardId] = {.count = count,
                                         .level = std::ranges::find(DECK, cardId) != std::end(DECK) ? DECK_LEVEL : 1};
            account.decks[account.currentDeck].assign(std::begin(DECK), std::end(DECK));
        });
    }

    /// A nameless player who has done that many of the tutorial's steps: the first two are its first battle and the
    /// upgrade, each one after them a training battle.
    Device seedInTheTutorialAfter(std::size_t steps)
    {
        return local.seed([steps](server::Account& account) {
            account.name.clear();
            account.nameChangedTimes = 0;
            account.tutorialSteps.resize(steps);
        });
    }

    /// A nameless player who has won every battle of the tutorial, with the chests that its last two battles gave
    /// him still locked, as he stands when those battles are fought by touch.
    Device seedAtTheEndOfTheTutorial()
    {
        return local.seed([](server::Account& account) {
            account.name.clear();
            account.nameChangedTimes = 0;
            for (int chest = 0; chest < 2; ++chest)
                account.awardChest(TUTORIAL_CHEST);
        });
    }

    /// Wins the training battle after `steps` steps, and nothing more.
    void winTheTrainingBattleAfter(std::size_t steps)
    {
        startOn(seedInTheTutorialAfter(steps));
        winTrainingBattles(1);
        EXPECT_EQ(account().tutorialSteps.size(), steps + 1);
        expectThePlayerAsTheServerHasHim();
    }
};

void NewPlayer::winTheFirstBattle(const Device& newcomer)
{
    startOn(newcomer);
    for (int battles = 0; step() == 1 && battles < 5; ++battles)
        fightTutorialBattle();
    ASSERT_EQ(step(), 2) << "the first battle was never won";
    waitForScreen(ScreenKind::BattleChoice);
    saveScreenshot("new-player-main");
    const auto info = find<PlayerInfoPanel>();
    const Rectangle frame = shownBounds(info);
    const Rectangle name = shownBounds(find<UserInfoPanel>(info)->nameTF()->display());
    EXPECT_TRUE(findText(defaultName(), info)) << "a player without a name goes by his default one";
    EXPECT_FALSE(findText(newcomer.id, info));
    EXPECT_GT(frame.x + frame.width - (name.x + name.width), (name.x - frame.x) / 2)
        << "the name keeps clear of the frame";
    EXPECT_TRUE(tileOfChest(TUTORIAL_CHEST)) << "the first battle gives the tutorial's chest";
}

void NewPlayer::openTheTutorialsChestAndUpgradeACard()
{
    waitForScreen(ScreenKind::BattleChoice);
    const auto chest = tileOfChest(TUTORIAL_CHEST);
    ASSERT_TRUE(chest);
    waitForCursor();
    tap(chest);
    waitForScreen(ScreenKind::ChestInfo);
    waitForCursor();
    tapText("Start unlock");
    waitForScreen(ScreenKind::BattleChoice);
    tapText("Battle!");
    EXPECT_TRUE(findText(text("tutorial.chestOpenAlert")));
    skip(10'000);
    tapText("Tap to open", chest);
    tapThroughReveal();
    EXPECT_TRUE(account().chests.empty());

    waitForCursor();
    tapTexture(CARDS_TAB);
    waitForScreen(ScreenKind::Cards);
    waitForCursor();
    const auto deck = MainModeManager::instance()
                          ->screen(ScreenKind::Cards)
                          .as<CardsScreen>()
                          ->ui()
                          ->cardsPanel()
                          ->battleDeckCardsPanel();
    const auto ready =
        std::ranges::find_if(deck->cards(), [](const auto& tile) { return player().canUpgrade(*tile->cardData()); });
    ASSERT_NE(ready, deck->cards().end()) << "the tutorial's chest leaves a card to upgrade";
    const Ref<CardData> upgraded = (*ready)->cardData();
    const int levelBefore = upgraded->level.value();
    tap(*ready);
    wait(300);
    tapText("Upgrade");
    waitForScreen(ScreenKind::CardInfo);
    waitForCursor();
    tap(MainModeManager::instance()->screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui()->upgrateBtn());
    waitUntil([&] { return account().tutorialSteps.size() == 2; }, "the step to be told");
    EXPECT_EQ(step(), 3);
    wait(2500);
    tap(Point{100, 100});
    waitUntil([] {
        const ScreenKind shown = currentScreen()->kind();
        return shown == ScreenKind::Cards || shown == ScreenKind::PlayerLevelUp;
    });
    if (currentScreen()->kind() == ScreenKind::PlayerLevelUp) {
        waitForScreen(ScreenKind::PlayerLevelUp);
        tapText("Close");
    }
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(upgraded->level.value(), levelBefore + 1);
    expectThePlayerAsTheServerHasHim();
    tapTexture(BATTLE_TAB);
    waitForScreen(ScreenKind::BattleChoice);
}

/// Until `count` more are won, or the tutorial is over.
void NewPlayer::winTrainingBattles(int count)
{
    waitForScreen(ScreenKind::BattleChoice);
    // Every step after the upgrade is a battle won, the first battle's too.
    int won = static_cast<int>(account().tutorialSteps.size()) - 1;
    const int goal = won + count;
    // A lost tutorial battle is fought again, as the game offers it.
    for (int battles = 0; step() > 0 && won < goal && battles < 10; ++battles) {
        EXPECT_TRUE(findText(fmt::format("{}/5", won)));
        const int before = step();
        tapText("Battle!");
        fightTutorialBattle();
        waitForScreen(ScreenKind::BattleChoice);
        won += step() != before;
    }
    ASSERT_EQ(won, goal) << "too many training battles were lost";
}

void NewPlayer::chooseANameAndOpenTheChests()
{
    ASSERT_EQ(step(), 0);
    const auto naming = waitFor<ChangeNameWindow>();
    saveScreenshot("new-player-name");
    tap(find<TBStageText>(naming));
    type(NAME);
    tapText("Save", naming);
    waitUntil([&] { return account().name == NAME; }, "the name to be taken");
    waitUntil([] { return !find<ChangeNameWindow>(); });
    waitForText(NAME);

    // Each tutorial battle gave a chest of its own; a player opens them before a battle that could give another.
    while (const auto tile = tileOfChest(TUTORIAL_CHEST))
        unlockAndOpen(tile, 10'000);
    expectThePlayerAsTheServerHasHim();
}

void NewPlayer::winARatedBattle()
{
    // A player who loses searches again; the bots of the lowest ratings are no pushovers.
    const auto chestsBefore = account().chests;
    for (int battles = 0; account().chests.size() == chestsBefore.size() && battles < 5; ++battles) {
        tapText("Battle!");
        waitForScreen(ScreenKind::BattleSearch);
        const auto result = fight();
        saveScreenshot("new-player-result");
        tapText(text("windows.battleFinish.okButton"), result);
        waitForScreen(ScreenKind::BattleChoice);
    }
    ASSERT_GT(account().chests.size(), chestsBefore.size()) << "no rated battle was won";
    expectThePlayerAsTheServerHasHim();
}

void NewPlayer::openTheOnlyChest()
{
    ASSERT_EQ(account().chests.size(), 1u);
    const auto& [slot, chest] = *account().chests.begin();
    const int unlockTime = ChestLibrary::instance()->getItem(chest.id)->time + 1000;
    const auto tile = find<ChestsOpenPanel>()->getChestAt(slot - 1);
    saveScreenshot("new-player-chest");
    unlockAndOpen(tile, unlockTime);
    EXPECT_TRUE(account().chests.empty());
    expectThePlayerAsTheServerHasHim();
}

// The road is played in parts, each from where the last left the player, so that none takes long.

TEST_F(NewPlayer, WinsTheFirstBattleByTouch)
{
    winTheFirstBattle(local.newDevice());
}

TEST_F(NewPlayer, OpensTheTutorialsChestAndUpgradesACardByTouch)
{
    startOn(local.seed([](server::Account& account) {
        account.name.clear();
        account.nameChangedTimes = 0;
        account.tutorialSteps.resize(1);
        account.awardChest(TUTORIAL_CHEST);
    }));
    openTheTutorialsChestAndUpgradeACard();
}

TEST_F(NewPlayer, FightsTheFirstTrainingBattleByTouch)
{
    winTheTrainingBattleAfter(2);
}

TEST_F(NewPlayer, FightsTheSecondTrainingBattleByTouch)
{
    winTheTrainingBattleAfter(3);
}

TEST_F(NewPlayer, FightsTheThirdTrainingBattleByTouch)
{
    winTheTrainingBattleAfter(4);
}

TEST_F(NewPlayer, FightsTheLastTrainingBattleByTouch)
{
    winTheTrainingBattleAfter(5);
    EXPECT_EQ(step(), 0) << "the tutorial's battles are over";
}

TEST_F(NewPlayer, ChoosesANameAtTheEndOfTheTutorialOpensItsChestsAndFindsItAllAfterARestart)
{
    playThenRestart(seedAtTheEndOfTheTutorial(), [&] {
        waitForScreen(ScreenKind::BattleChoice);
        chooseANameAndOpenTheChests();
    });
}

TEST_F(NewPlayer, WinsARatedBattleAfterTheTutorial)
{
    startOn(seedATutorialGraduate());
    waitForScreen(ScreenKind::BattleChoice);
    winARatedBattle();
}

TEST_F(NewPlayer, OpensTheChestOfARatedBattleAndFindsItAllAfterARestart)
{
    const Device graduate = seedATutorialGraduate();
    local.edit(graduate, [&](server::Account& account) {
        account.awardChest(local->content.chestOf(account.arenaId(), "default").id);
    });
    playThenRestart(graduate, [&] {
        waitForScreen(ScreenKind::BattleChoice);
        openTheOnlyChest();
    });
}

TEST_F(NewPlayer, SkippingTheTutorialNamesAPlayerByHisDefaultNameAndNotHisId)
{
    app::LaunchConfig::instance().skipTutorial = true;
    startAsNewPlayer();
    waitForScreen(ScreenKind::BattleChoice);
    waitUntil([&] { return !account().name.empty(); }, "the name to be given");
    EXPECT_EQ(account().name, defaultName());
    EXPECT_THAT(account().name, Not(HasSubstr(device.id)));
    waitForText(defaultName(), find<PlayerInfoPanel>());
    EXPECT_FALSE(find<ChangeNameWindow>()) << "the given name counts as chosen";
}

} // namespace
} // namespace mq::game
