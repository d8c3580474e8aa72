#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "localserver/battle/Match.h"
#include "localserver/model/Content.h"
#include "localserver/model/Roster.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mq::test {

namespace {

using namespace server;

constexpr int BATTLES = 200;
/// Of the battles, fought at once in processes of their own.
constexpr int PARTS = 4;
constexpr int FIRST_SEED = 20300101;
/// Long enough for the slowest troop to reach an enemy.
constexpr double TRIAL_TIME = 20'000;

struct Tally {
    int wins = 0;
    int losses = 0;

    double winShare() const { return static_cast<double>(wins) / (wins + losses); }
};

struct Aftermath {
    /// Of the enemies that were on the field before.
    double enemyHealth = 0;
    double mana = 0;
};

/// Lets a battle run on from a state, with full mana that does not come back and with nothing played but `commands`.
Aftermath runOn(const Content& content, const battle::WorldState& state, const std::string& pid,
                battle::CommandList commands)
{
    battle::WorldLogic world;
    world.init(state.snapshot(), content.battle);
    battle::PlayerData& player = world.state->gameState->requirePlayer(pid);
    player.mana = content.battle.balance->maxMana;
    player.manaRegenModifiers.set("trial", 0);
    while (world.state->timeStamp < state.timeStamp + TRIAL_TIME)
        world.advance(content.battle.balance->stepSize, std::exchange(commands, {}));

    Aftermath aftermath{.mana = player.mana};
    world.state->gameState->forEachUnitAndBuilding([&](const Ref<battle::Unit>& unit) {
        if (unit->owner != pid && unit->id < state.gameState->idCounter)
            aftermath.enemyHealth += unit->health;
    });
    return aftermath;
}

/// Whether the play leaves the enemy worse off than not playing would, or pays back some of its mana.
bool hasEffect(const Content& content, const battle::WorldState& state, const battle::UseCommand& play)
{
    const Aftermath with = runOn(content, state, play.pid, {create<battle::UseCommand>(play)});
    const battle::CardLibItem& card = content.battle.card->require(play.cardId);
    const double fullMana = content.battle.balance->maxMana;
    if (content.battle.unit->require(card.unitId).ability<battle::ManaRegenAbilityLibItem>())
        return with.mana > fullMana - card.mana && with.mana < fullMana;
    return with.enemyHealth < runOn(content, state, play.pid, {}).enemyHealth;
}

Seat botWithRandomDeck(const Content& content, Random& random, const char* pid)
{
    std::vector<int> pool;
    for (const auto& card : content.battle.card->list())
        pool.push_back(card->id);
    Seat seat{.pid = pid, .isBot = true};
    for (const int cardId : composeDeck(content, random, pool))
        seat.cards.push_back({cardId});
    return seat;
}

/// What a share of the battles came to: the first side's tally, each card's, and the cards seen to have an effect.
struct Outcome {
    Tally firstSide;
    std::map<int, Tally> byCard;
    std::set<double> effective;

    Value toValue() const
    {
        Value cards = Value::object();
        for (const auto& [cardId, tally] : byCard)
            cards.set(std::to_string(cardId), Value::array({tally.wins, tally.losses}));
        return Value::object({{"firstSide", Value::array({firstSide.wins, firstSide.losses})},
                              {"cards", cards},
                              {"effective", Value::arrayOf(effective)}});
    }

    void add(const Value& part)
    {
        firstSide.wins += part["firstSide"][0].toInt();
        firstSide.losses += part["firstSide"][1].toInt();
        for (const auto& [cardId, tally] : part["cards"].members()) {
            byCard[std::stoi(cardId)].wins += tally[0].toInt();
            byCard[std::stoi(cardId)].losses += tally[1].toInt();
        }
        for (const Value& cardId : part["effective"].items())
            effective.insert(cardId.toNumber());
    }
};

/// Each battle has a seed of its own, so that any share of them can be fought apart from the rest.
Outcome fightBattles(const Content& content, int first, int end)
{
    Outcome outcome;
    for (int round = first; round < end; ++round) {
        Random random(FIRST_SEED + round);
        const Seats seats = {botWithRandomDeck(content, random, "bot.1"), botWithRandomDeck(content, random, "bot.2")};
        Match match(content.battle, seats, 1, random);
        match.onCommand.addHandler(unowned([&](const battle::BaseCommand& command) {
            const auto& play = dynamic_cast<const battle::UseCommand&>(command);
            if (!outcome.effective.contains(play.cardId) && hasEffect(content, match.state(), play))
                outcome.effective.insert(play.cardId);
        }));
        match.advanceTo(Infinity);

        const std::optional<std::size_t> winner = match.winner();
        if (!winner)
            continue;
        ++(*winner == 0 ? outcome.firstSide.wins : outcome.firstSide.losses);
        for (const Seat::Card& card : seats[*winner].cards)
            ++outcome.byCard[card.id].wins;
        for (const Seat::Card& card : seats[1 - *winner].cards)
            ++outcome.byCard[card.id].losses;
    }
    return outcome;
}

} // namespace

TEST(Balance, BotsWithRandomDecksFindEveryCardUsefulAndNoneDecisive)
{
    const Content content(sourceFolder() / "content");
    // One statistic over all the battles, fought in parts at once. The first part stays in this process, so that the
    // leak check at its end sees the bots' battles.
    std::vector<std::function<Value()>> parts;
    for (int part = 1; part < PARTS; ++part)
        parts.emplace_back([&, part] {
            return fightBattles(content, BATTLES * part / PARTS, BATTLES * (part + 1) / PARTS).toValue();
        });
    Outcome outcome;
    const std::vector<ChildRun> others =
        runInChildProcessesWhile(parts, [&] { outcome = fightBattles(content, 0, BATTLES / PARTS); });
    for (const ChildRun& part : others) {
        ASSERT_TRUE(part.succeeded);
        outcome.add(part.report);
    }

    const Tally& firstSide = outcome.firstSide;
    fmt::print("Decided: {}, of which the first side won {}\n", firstSide.wins + firstSide.losses, firstSide.wins);
    EXPECT_GT(firstSide.wins + firstSide.losses, BATTLES * 0.7);
    // Both margins are over three standard errors: a side has 200 battles, a card about 70.
    EXPECT_NEAR(firstSide.winShare(), 0.5, 0.12);
    for (const auto& card : content.battle.card->list()) {
        fmt::print("{:3} {:16} wins {:.2f}\n", card->id, card->title, outcome.byCard[card->id].winShare());
        EXPECT_TRUE(outcome.effective.contains(card->id)) << card->title;
        EXPECT_NEAR(outcome.byCard[card->id].winShare(), 0.5, 0.27) << card->title;
    }
}

} // namespace mq::test
