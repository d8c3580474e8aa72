/*
 * Journeys that run the developer console's commands in a started game and check what becomes of
 * them on both sides. The local server's account, read through account(), is compared with the
 * game's own Player data. Most commands go straight to the console object, while one test types
 * them into the panel on the stage. Since the server answers later, a test first waits for the
 * account to change and then checks the game. The last fixture needs a clan and watches what a
 * clanmate receives.
 */
#include "app/AppSYS.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/PreloadManager.h"
#include "game/module/MainGameManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "platform/runtime/Stage.h"
#include "platform/storage/Files.h"
#include "platform/vector/Stage.h"
#include "sapi/SAPIError.h"
#include "sapi/socket/TBSocket.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/ClanJourney.h"
#include "tests/support/Input.h"
#include "tests/support/Logged.h"
#include "util/console/IConsole.h"
#include "util/console/panel/ConsoleDeveloperPanel.h"

#include <filesystem>

namespace mq::test {
namespace {

using namespace game;

// run and typeIntoConsole are two ways to the same commands, without the panel and through it.
// copies and shownCopies read the same number from the server's account and from the game.
class DeveloperCommands : public BattleJourney {
protected:
    // The panel need not be open for this. Arguments arrive as typed values, so a number stays a
    // number, whereas a typed line supplies text.
    static void run(const std::string& command, std::vector<Value> args = {})
    {
        AppSYS::console->applyCommand(command, std::move(args));
    }

    // A card without an entry counts as 0, so a card that was never owned and one whose copies are
    // used up look alike here. A test that cares about the entry itself must ask the map.
    int copies(int cardId) const
    {
        const auto found = account().cards.find(cardId);
        return found == account().cards.end() ? 0 : found->second.count;
    }

    // The id must be one that the game's card list knows, as the result is used unchecked.
    static int shownCopies(int cardId) { return Player::instance()->cards.getCardByID(cardId)->count.intValue(); }

    /// As a developer types it: the console opens, takes the line, and runs it with Enter.
    void typeIntoConsole(const std::string& line)
    {
        // The key toggles the panel, so pressing it with the console already open would close it
        // and the line would go nowhere.
        if (!consoleShown())
            pressKey(runtime::Key::F11, {.shift = true});
        wait(100);
        type(line);
        pressKey(runtime::Key::Enter);
        wait(300);
    }

    // Searches the display tree depth first, from the stage unless told otherwise. A panel's own
    // flag is what counts: a hidden panel gives false just as a missing one does.
    static bool consoleShown(const vec::DisplayObjectContainer& within = vec::Stage::instance())
    {
        for (const Ref<vec::DisplayObject>& child : within.children()) {
            if (const auto panel = child.as<ConsoleDeveloperPanel>())
                return panel->visible();
            if (const auto container = child.as<vec::DisplayObjectContainer>(); container && consoleShown(*container))
                return true;
        }
        return false;
    }
};

TEST_F(DeveloperCommands, AnAdministratorEditsCardsRatingAndNameFromTheConsole)
{
    startAsAdministrator();
    constexpr int GRANTED = 13;
    // The seeded number of copies is read first, so the checks work on the difference and hold for
    // any starting count.
    const int owned = copies(GRANTED);
    run("plusCard", {GRANTED, 10});
    // The server's count is waited for, but the game's is then checked at once: the game must have
    // applied the change by the time the server has.
    waitUntil([&] { return copies(GRANTED) == owned + 10; }, "the granted copies");
    EXPECT_EQ(shownCopies(GRANTED), owned + 10);
    EXPECT_TRUE(Player::instance()->cards.getCardByID(GRANTED)->playerHas);

    // More than are owned takes them all.
    run("minusCard", {GRANTED, owned + 1000});
    // With 3 copies owned the command asks for 1003, and the count must stop at 0 instead of going
    // negative.
    waitUntil([&] { return copies(GRANTED) == 0; }, "the copies taken");
    EXPECT_EQ(shownCopies(GRANTED), 0);

    // A card from the current deck is chosen so that its removal has to empty the deck's slot too:
    // the server marks an empty slot with 0, the game with null.
    const int inDeck = account().decks.at(account().currentDeck).at(0);
    run("removeCard", {inDeck});
    // The entry itself must go. copies() would give 0 for an entry with no copies left as well.
    waitUntil([&] { return !account().cards.contains(inDeck); }, "the card taken away");
    EXPECT_EQ(account().decks.at(account().currentDeck).at(0), 0);
    EXPECT_FALSE(Player::instance()->cards.getCardByID(inDeck)->playerHas);
    EXPECT_FALSE(Player::instance()->cards.currentDeck()->cardAt(0));

    // The server is sent the difference.
    run("setRate", {345});
    waitUntil([&] { return account().rate == 345; }, "the rating");
    EXPECT_EQ(Player::instance()->rate.rate.intValue(), 345);
    // The text packs the request's parameters as name_type_value parts joined by dots. The value
    // is added to the rating: 345 + 25 = 370.
    run("sendRequest", {"hack", "type_string_rate.value_int_25"});
    waitUntil([&] { return account().rate == 370; }, "the typed request");
    // One request lacks its value and the next names another type; neither may move the rating.
    run("sendRequest", {"hack", "type_string_rate.value_int"});
    run("sendRequest", {"hack", "type_string_rate.value_float_25"});
    // Nothing signals that a request had no effect, so a second passes before the check. Checked
    // at once, the rating would still be 370 even if a change were on its way.
    wait(1000);
    EXPECT_EQ(account().rate, 370);

    run("setName", {"Quarry Boss"});
    // The game shows the new name at once, before the server has it.
    EXPECT_EQ(Player::instance()->contact.name(), "Quarry Boss");
    waitUntil([&] { return account().name == "Quarry Boss"; }, "the new name");

    run("breakMarketTimer");
    // The tolerance covers the time that runs between the command and this check.
    EXPECT_NEAR(Player::instance()->market.timeLeft(), 4000, 100);
    run("levelUpScreen");
    waitForScreen(ScreenKind::PlayerLevelUp);
}

TEST_F(DeveloperCommands, TypedCommandsRunAndAllButBuyingACardCloseTheConsole)
{
    startAsAdministrator();
    const int gold = trunc32(account().gold);
    typeIntoConsole("hack 9");
    waitUntil([&] { return account().gold == gold + 100; }, "the gold");
    EXPECT_FALSE(consoleShown());

    const auto& offers = Player::instance()->market.availableCards;
    // front() needs at least one offer, so the test has to stop here if there is none.
    ASSERT_FALSE(offers.empty());
    const int offered = offers.front()->card->id;
    const int owned = copies(offered);
    typeIntoConsole("buyCard " + std::to_string(offered) + " 1");
    waitUntil([&] { return copies(offered) == owned + 1; }, "the bought copy");
    // Buying leaves the panel open, which is why typeIntoConsole looks before it presses the key.
    EXPECT_TRUE(consoleShown());
    saveScreenshot("console-commands");
}

TEST_F(DeveloperCommands, TestingTheAnimationsBuildsThemOnceHoweverOftenItIsAsked)
{
    startAsAdministrator();
    run("testAnimations");
    run("testAnimations");
    // The building takes far longer than an ordinary command, hence the limit of a minute.
    waitUntil([] { return !loggedNotes("All animations tested").empty(); }, "the animations", 60'000);
    // Another load of the interface must not build them again.
    GameSYS::preloadManager->preloadMainUI({}, true);
    // A second build would need time to log its note; without the wait the count below could be
    // taken too early.
    wait(3000);
    EXPECT_EQ(loggedNotes("All animations tested").size(), 1u);
}

TEST_F(DeveloperCommands, DisablingTheSocketHoldsOffTheReconnectForThoseSeconds)
{
    startAsAdministrator();
    // Has to stand before the command, so that the error is already allowed when it is logged.
    allowError("incorrectAPI");
    run("disableSocket", {2});
    EXPECT_TRUE(sapi::TBSocket::reconnectIsBlocked);
    EXPECT_EQ(loggedNotes("Reconnect is blocked for 2 seconds").size(), 1u);
    // The block lasts 2 s. It is probed at 1.5 s, when it must still hold, and at 1.5 + 1 = 2.5 s,
    // when it must be over.
    wait(1500);
    EXPECT_TRUE(sapi::TBSocket::reconnectIsBlocked);
    wait(1000);
    EXPECT_FALSE(sapi::TBSocket::reconnectIsBlocked);
    EXPECT_EQ(loggedNotes("Reconnect is unblocked").size(), 1u);
}

TEST_F(DeveloperCommands, TheSampleReplayPlaysItsBattle)
{
    startAsAdministrator();
    run("replaySomthing");
    waitForScreen(ScreenKind::Battle);
    EXPECT_EQ(MainGameManager::instance()->currentModeManager(), MainGameManager::instance()->replayMode());
    // Counted before the troops act and compared at the end, when the sample must still have all
    // its buildings.
    const std::size_t towers = shownState().gameState->buildings.size();
    waitUntil([] { return shownState().gameState->units.size() >= 2; }, "the sample's troops");
    wait(1500);
    saveScreenshot("sample-replay");
    EXPECT_EQ(shownState().gameState->buildings.size(), towers);
}

TEST_F(DeveloperCommands, FakeChestAndTestTextStayOnTheDeviceAndInTheUploads)
{
    startAsAdministrator();
    const double serverGold = account().gold;
    const double shownGold = Player::instance()->money.soft.value();
    run("openFakeChest", {1});
    // The chest pays out in the game's own money; the last line of the test shows that the
    // server's gold stayed as it was.
    EXPECT_EQ(Player::instance()->money.soft.value(), shownGold + 1337);
    run("sendText");
    const auto uploads = local->options.stateFolder / "uploads";
    // The folder can exist before its file does, and taking the first entry of an empty folder is
    // undefined, so both conditions are awaited.
    waitUntil([&] { return std::filesystem::exists(uploads) && !std::filesystem::is_empty(uploads); }, "the upload");
    const auto upload = std::filesystem::directory_iterator(uploads)->path();
    EXPECT_EQ(asText(storage::readFile(upload)), "это тестовая строка. всем оставаться на своих местах.");
    EXPECT_EQ(account().gold, serverGold);
}

TEST_F(DeveloperCommands, AnOrdinaryPlayerHasNoConsoleAndTheServerRefusesTheCheats)
{
    start();
    pressKey(runtime::Key::F11, {.shift = true});
    wait(100);
    EXPECT_FALSE(consoleShown());

    const int cards = static_cast<int>(account().cards.size());
    const int rate = account().rate;
    std::vector<std::string> refusals;
    // These requests go to the server directly, as the player has no console to send them. Only
    // the first pair spells out its type; the others take it from there, so it has to stay first.
    for (const auto& [method, params] : {std::pair{"card.hack", Value::object()},
                                         {"hack", Value::object({{"type", "rate"}, {"value", 500}})},
                                         {"user.changeName", Value::object({{"name", "Nobody"}})}})
        sendFallibleRequest(method, params, unowned([&refusals](const sapi::SAPIResult& result) {
                                // Only errors are collected. If the server accepted one of the
                                // three, the count would stay at 2 and the wait below would run
                                // out.
                                if (result.error)
                                    refusals.push_back(result.error->message);
                            }));
    waitUntil([&] { return refusals.size() == 3; }, "the refusals");
    EXPECT_THAT(refusals, testing::Each(testing::HasSubstr("is for administrators")));
    EXPECT_EQ(account().cards.size(), cards);
    EXPECT_EQ(account().rate, rate);
}

} // namespace
} // namespace mq::test

namespace mq::game {
namespace {

// ClanJourney supplies the mate, whose received events show what was really posted to the clan.
class DeveloperClanCommands : public ClanJourney {};

TEST_F(DeveloperClanCommands, TheMessageCommandsPostABattleOfferOrACardRequestAndNothingElse)
{
    startWithMate();
    const auto messages = [this] { return mate->eventsNamed("clan.message"); };
    // Counting starts here, so messages that the mate already has do not matter.
    const std::size_t before = messages().size();
    // Neither a card without its id nor another type posts anything.
    AppSYS::console->applyCommand("sendMessage", {"card"});
    AppSYS::console->applyCommand("sendMessage", {"replay", "12"});
    AppSYS::console->applyCommand("sendMessage", {"battle"});
    // The two commands that must post nothing went first, so a post of theirs would spoil the
    // count or the type checked next.
    waitUntil([&] { return messages().size() == before + 1; }, "the battle offer");
    EXPECT_EQ(messages().back()["type"], Value("battle"));
    EXPECT_EQ(messages().back()["text"], Value("go to battle"));

    AppSYS::console->applyCommand("sendMessage", {"card", "5"});
    waitUntil([&] { return messages().size() == before + 2; }, "the card request");
    EXPECT_EQ(messages().back()["type"], Value("card"));
    // Leaves time for a stray message to arrive before the final count.
    wait(1000);
    EXPECT_EQ(messages().size(), before + 2);
}

} // namespace
} // namespace mq::game
