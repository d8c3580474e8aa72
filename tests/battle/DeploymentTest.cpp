/*
 * Plays cards through a running battle and checks what comes of them: the unit or building placed,
 * the mana paid, the turned hand and the entry in the client log. The tests share a fixture that
 * first starts the battle and then sets a known list of eight cards.
 */
#include "tests/battle/BattleFixture.h"

namespace mq::battle {
namespace {

class Deployment : public BattleFixture {
protected:
    void SetUp() override
    {
        start();
        player("a").nextCards = {20, 21, 22, 23, 24, 25, 26, 27};
    }

    // The reference points into the log, so call this again after another play. With no deploy
    // logged, at() throws.
    const DeployEvent& lastDeploy()
    {
        const ClientLogger& log = game().clientLogger;
        return log.deployEvents.at(static_cast<std::size_t>(log.mostRecentDeployIndex));
    }
};

TEST_F(Deployment, APlayIsSnappedChargedAndTurnsTheHand)
{
    apply(create<UseCommand>(10.7, 25.2, 21));
    EXPECT_EQ(Dot(*game().units.at(0)), Dot(10, 25));
    EXPECT_DOUBLE_EQ(player("a").mana, 2.1);
    // Card 21 leaves slot 1, the next card 24 fills it, and 27 moves from the end into slot 4, so
    // eight cards become seven.
    EXPECT_THAT(player("a").nextCards, testing::ElementsAre(20, 24, 22, 23, 27, 25, 26));
    EXPECT_TRUE(lastDeploy().deployed);
    EXPECT_EQ(lastDeploy().cardID, 21);
    EXPECT_EQ(lastDeploy().libId, DUMMY);
}

TEST_F(Deployment, TheNextCardCannotBePlayed)
{
    // 24 stands at index 4, just past the four cards in hand, so the command ends before a deploy
    // is logged.
    apply(create<UseCommand>(10, 25, 24));
    EXPECT_THAT(lines->written, testing::ElementsAre("player doesn't have this card 20,21,22,23,24,25,26,27 id=24"));
    EXPECT_TRUE(game().clientLogger.deployEvents.empty());
}

TEST_F(Deployment, ADeckOfFewerThanFiveCardsKeepsItsHand)
{
    player("a").nextCards = {20, 21, 22};
    apply(create<UseCommand>(10, 25, 21));
    // With no fifth card to draw, the list stays as it is, yet the unit appears and lastCard is
    // set.
    EXPECT_THAT(player("a").nextCards, testing::ElementsAre(20, 21, 22));
    EXPECT_EQ(player("a").lastCard, 21);
    EXPECT_EQ(game().units.size(), 1u);
}

TEST_F(Deployment, FixedHandsStillPayButDoNotTurn)
{
    cheat(CheatCommand::FIX_HANDS);
    play(20, 10, 25);
    EXPECT_LT(player("a").mana, 3);
    EXPECT_EQ(player("a").nextCards.size(), 8u);
    EXPECT_EQ(player("a").lastCard, -1);
}

TEST_F(Deployment, APlayWithoutAValidPlaceIsRefused)
{
    const std::pair<int, Dot> cases[] = {{20, {10, 12}}, {20, {NaN, 25}}, {HUT, {NaN, NaN}}, {FORTRESS, {12, 25}}};
    for (const auto& [card, point] : cases) {
        lines->written.clear();
        play(card, point.x, point.y);
        EXPECT_FALSE(lastDeploy().deployed);
        EXPECT_THAT(lines->written,
                    testing::ElementsAre("3: Карточка выведена в недопустимое место " + std::to_string(card)));
    }
    // Refusals cost nothing: a single paid play of card 20 would leave less than 3.
    EXPECT_GT(player("a").mana, 5);
}

TEST_F(Deployment, AFallenTowerOpensTheBandBeyondTheRiverOnItsSide)
{
    cheat(CheatCommand::KILL_UNIT, Value::array({towers("b").left->id}));
    play(20, 18, 15);
    EXPECT_FALSE(lastDeploy().deployed);
    play(20, 5, 15);
    EXPECT_TRUE(lastDeploy().deployed);
}

TEST_F(Deployment, ABuildingMovesToTheNearestFreeCell)
{
    // The side tower's square reaches to x = 7.5, and touching it counts.
    play(HUT, 8.5, 28.5);
    EXPECT_EQ(Dot(*game().buildings.back()), Dot(9.5, 28.5));
    // The event carries the place after the move, not the 8.5 that was asked for.
    EXPECT_EQ(lastDeploy().x, 9.5);
}

TEST_F(Deployment, APlayWaitsForALittleManaAndIsRefusedForMuch)
{
    player("a").mana = 1;
    play(20, 10, 25);
    EXPECT_FALSE(lastDeploy().deployed);
    EXPECT_EQ(game().clientLogger.events.at(0).type, "NOT_ENOUGH_MANA");

    player("a").mana = 2.75;
    play(20, 10, 25);
    step(2);
    EXPECT_TRUE(player("a").scheduledCommand);
    // The one event is the earlier refusal; a waiting play logs nothing until the third step
    // carries it out.
    EXPECT_EQ(game().clientLogger.deployEvents.size(), 1u);
    step();
    EXPECT_TRUE(lastDeploy().deployed);
    EXPECT_FALSE(player("a").scheduledCommand);
}

TEST_F(Deployment, ACloneCardRepeatsTheLastCardAtItsOwnLevelAndPrice)
{
    play(MIRROR, 10, 25);
    EXPECT_TRUE(game().clientLogger.deployEvents.empty()) << "nothing to copy yet";

    player("a").lastCard = 22;
    play(MIRROR, 10, 25);
    EXPECT_EQ(lastDeploy().cardID, 22);
    EXPECT_EQ(game().units.at(0)->level, 3);
    EXPECT_EQ(game().units.at(0)->health, 121);
    EXPECT_DOUBLE_EQ(player("a").mana, 1.2);
    // lastCard keeps the copied card rather than MIRROR, so a second clone would repeat 22 as
    // well.
    EXPECT_EQ(player("a").lastCard, 22);
}

TEST_F(Deployment, ACardOrKindMissingFromTheLibrariesBreaksTheBattle)
{
    EXPECT_THAT([&] { play(99, 10, 25); }, failsWith("Unknown card id=99"));

    // The pushed card reaches libs through the temporary Value, and start() builds the battle anew
    // with it. Card 98 is then found, and the error comes from its unit.
    Value(libs["card"]).push(parseJson(R"({"id": 98, "unitId": 77, "mana": 1, "grid": [{"x": 0, "y": 0}]})"));
    start();
    EXPECT_THAT([&] { play(98, 10, 25); }, failsWith("Unknown unit id=77"));
}

} // namespace
} // namespace mq::battle
