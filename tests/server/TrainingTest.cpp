#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/model/IBattleInput.h"
#include "game/module/modeManagers/TutorialAI.h"
#include "localserver/battle/Match.h"
#include "localserver/model/Account.h"
#include "localserver/model/Content.h"
#include "platform/core/Error.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mq::test {

namespace {

using namespace server;

constexpr int BATTLES_PER_OPPONENT = 40;
constexpr double FRAME = 1000.0 / 30;
constexpr const char* BOT_ID = "check";
constexpr const char* PLAYER_ID = "player";

/// What the training battle's own input does with the opponent's plays: it hands them to the battle at once, as the
/// player's commands that name the opponent.
struct MatchInput : game::IBattleInput {
    Match* match = nullptr;
    double time = 0;

    void pushInput(const Ref<battle::BaseCommand>& command, const Handler<>&) override
    {
        match->submit(command, PLAYER_ID, time);
    }
    bool hasTrouble() const override { return false; }
};

/// A new player who knows nothing of the game: it drops a random card of its hand anywhere in its half as soon as it
/// can pay for it.
class RandomCardPlayer {
public:
    explicit RandomCardPlayer(int seed) : _random(seed) {}

    void play(Match& match, const battle::BattleLibs& libraries, double time)
    {
        const battle::PlayerData& me = match.state().gameState->requirePlayer(PLAYER_ID);
        if (!_wanted)
            _wanted = me.nextCards.at(_random.getInt(0, 3));
        if (me.mana < libraries.card->require(*_wanted).mana || me.scheduledCommand)
            return;
        // The second side's home is at small y.
        const double x = _random.getInt(2, 21) + 0.5;
        const double y = _random.getInt(2, 16) + 0.5;
        match.submit(create<battle::UseCommand>(x, y, *std::exchange(_wanted, std::nullopt)), PLAYER_ID, time);
    }

private:
    Random _random;
    std::optional<double> _wanted;
};

/// Who plays a side. The arena's bot plays the side itself, inside the match.
enum class Brain { Training, Arena, Random };

Seats trainingSeats(const Content& content, const game::TutorialLibItemBotStruct& bot, Brain opponent, Brain player)
{
    Seat opponentSeat{.pid = BOT_ID, .isBot = opponent == Brain::Arena, .name = bot.name, .level = bot.level};
    for (const battle::CardData& card : bot.cards)
        opponentSeat.cards.push_back({static_cast<int>(card.id), static_cast<int>(card.level)});

    Seat playerSeat{.pid = PLAYER_ID, .isBot = player == Brain::Arena};
    for (const int cardId : Account::forNewPlayer(content, 1, PLAYER_ID).deckCards())
        playerSeat.cards.push_back({cardId});
    const auto headStart = create<battle::CustomManaregenState>();
    headStart->myMultiplier = content.control.tutorialManaRegenCoef;
    headStart->opponentMultiplier = 1;
    playerSeat.abilities = Value::array({headStart->toJSON()});
    return {opponentSeat, playerSeat};
}

struct Outcome {
    /// Of the opponent.
    int wins = 0;
    int draws = 0;
    int losses = 0;
    /// Of the battles that the opponent lost, those by three crowns.
    int whitewashes = 0;
    std::vector<double> lengths;

    double medianSeconds() const
    {
        std::vector<double> sorted = lengths;
        std::ranges::sort(sorted);
        return sorted.at(sorted.size() / 2) / 1000;
    }

    /// As a child process reports it.
    Value toValue() const
    {
        return Value::object(
            {{"tally", Value::array({wins, draws, losses, whitewashes})}, {"lengths", Value::arrayOf(lengths)}});
    }

    static Outcome of(const Value& report)
    {
        const Value& tally = report["tally"];
        Outcome outcome{tally[0].toInt(), tally[1].toInt(), tally[2].toInt(), tally[3].toInt(), {}};
        for (const Value& length : report["lengths"].items())
            outcome.lengths.push_back(length.toNumber());
        return outcome;
    }
};

/// The opponent's results against the player, both played as told.
Outcome fight(const Content& content, const Ref<const game::TutorialLibItemBotStruct>& bot, Brain opponentBrain,
              Brain playerBrain, Random& random)
{
    Outcome outcome;
    for (int round = 0; round < BATTLES_PER_OPPONENT; ++round) {
        Match match(content.battle, trainingSeats(content, *bot, opponentBrain, playerBrain),
                    content.arenas.getTrainingArena()->id, random);
        const auto input = create<MatchInput>();
        input->match = &match;
        std::optional<game::TutorialAI> opponent;
        if (opponentBrain == Brain::Training)
            opponent.emplace(BOT_ID, input, bot);
        RandomCardPlayer player(random.getSeed());
        for (double time = 0; !match.hasEnded(); time += FRAME) {
            input->time = time;
            match.advanceTo(time);
            if (opponent)
                opponent->onNewState(match.state());
            if (playerBrain == Brain::Random)
                player.play(match, content.battle, time);
        }
        const std::optional<std::size_t> winner = match.winner();
        ++(!winner ? outcome.draws : *winner == 0 ? outcome.wins : outcome.losses);
        outcome.whitewashes += winner == 1 && match.score(1) == 3;
        outcome.lengths.push_back(match.state().timeStamp);
    }
    return outcome;
}

/// Where a fight between two sides that are not the arena's bot leaves `random`: each battle draws two seeds, the
/// match's and the random player's, whatever happens in it. So the fight after it can start at once, beside it.
Random afterFightWithoutBots(Random random)
{
    for (int seed = 0; seed < 2 * BATTLES_PER_OPPONENT; ++seed)
        random.getSeed();
    return random;
}

void print(const std::string& title, const Outcome& outcome)
{
    fmt::print("{:32} wins {:2} draws {:2} losses {:2}, of them 3-0 {:2}, median {:3.0f} s\n", title, outcome.wins,
               outcome.draws, outcome.losses, outcome.whitewashes, outcome.medianSeconds());
}

} // namespace

// The measure of the training opponents, one level a test: how they fare against a player who drops random cards,
// beside the arena's bot with the same deck against that player, and against a player who plays as the arena's bot
// does. The player has the training's extra mana throughout. Each level draws its chances from a seed of its own.
class TrainingOpponent : public testing::TestWithParam<int> {
protected:
    /// The chances of the level's battles, a seed a test; the first is the one the whole table once shared.
    static int seedFor(int level, bool sensiblePlayer)
    {
        return 20300101 + 1000 * (level - 1) + (sensiblePlayer ? 500 : 0);
    }

    const Content content{sourceFolder() / "content"};

    /// The level's bot, the first of the tutorial's steps that has one being level 1.
    Ref<const game::TutorialLibItemBotStruct> bot() const
    {
        int level = 0;
        for (const auto& step : content.tutorial.items()) {
            if (step->botStruct && ++level == GetParam())
                return step->botStruct;
        }
        throw Error(fmt::format("The tutorial has no training opponent of level {}", GetParam()));
    }
};

TEST_P(TrainingOpponent, IsFairToAPlayerWhoDropsRandomCardsAndNoStrongerThanTheArenasBot)
{
    const auto opponent = bot();
    const Random training(seedFor(GetParam(), false));
    // The two fights follow each other on one line of chances, at once. The training fight stays in this process, so
    // that the leak check at its end sees the random player's battles against the game's own training opponent.
    Outcome outcome;
    const std::function<Value()> arenaFight = [&] {
        Random random = afterFightWithoutBots(training);
        return fight(content, opponent, Brain::Arena, Brain::Random, random).toValue();
    };
    const ChildRun arenaRun = runInChildProcessesWhile({arenaFight}, [&] {
                                  Random random = training;
                                  outcome = fight(content, opponent, Brain::Training, Brain::Random, random);
                              }).front();
    ASSERT_TRUE(arenaRun.succeeded);
    const Outcome arena = Outcome::of(arenaRun.report);
    print(opponent->name + " / random", outcome);
    print("  arena's bot / random", arena);
    // The player has more mana than its opponent, so a lost training is fair; one over in a minute or two is not.
    EXPECT_GT(outcome.medianSeconds(), 150);
    // A newcomer's first battles are gentle; from the third on, dropping cards at random loses often.
    if (GetParam() <= 2)
        EXPECT_LE(outcome.wins, BATTLES_PER_OPPONENT / 10);
    else
        EXPECT_GE(outcome.wins, BATTLES_PER_OPPONENT / 3);
    // None is stronger than the arena's bot would be with its deck.
    EXPECT_LE(outcome.wins, arena.wins);
}

// The tutorial's own journey plays as the arena's bot does and must get through all of them.
TEST_P(TrainingOpponent, LosesNearlyAlwaysToAPlayerWhoPlaysAsTheArenasBot)
{
    const auto opponent = bot();
    Random random(seedFor(GetParam(), true));
    const Outcome sensible = fight(content, opponent, Brain::Training, Brain::Arena, random);
    print("  " + opponent->name + " / sensible", sensible);
    EXPECT_GE(sensible.losses, BATTLES_PER_OPPONENT * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, TrainingOpponent, testing::Range(1, 6));

TEST(Training, HasFiveOpponents)
{
    const Content content(sourceFolder() / "content");
    const auto hasOpponent = [](const auto& step) { return static_cast<bool>(step->botStruct); };
    EXPECT_EQ(std::ranges::count_if(content.tutorial.items(), hasOpponent), 5);
}

} // namespace mq::test
