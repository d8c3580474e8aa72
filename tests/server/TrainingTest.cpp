#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/model/IBattleInput.h"
#include "game/module/modeManagers/TutorialAI.h"
#include "localserver/battle/Match.h"
#include "localserver/model/Account.h"
#include "localserver/model/Content.h"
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

/// What the training battle's own input does with the opponent's plays: it hands them to the battle at once.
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

Seats trainingSeats(const Content& content, const game::TutorialLibItemBotStruct& bot)
{
    Seat opponent{.pid = BOT_ID, .name = bot.name, .level = bot.level};
    for (const battle::CardData& card : bot.cards)
        opponent.cards.push_back({static_cast<int>(card.id), static_cast<int>(card.level)});

    Seat player{.pid = PLAYER_ID};
    for (const int cardId : Account::forNewPlayer(content, 1, PLAYER_ID).deckCards())
        player.cards.push_back({cardId});
    const auto headStart = create<battle::CustomManaregenState>();
    headStart->myMultiplier = content.control.tutorialManaRegenCoef;
    headStart->opponentMultiplier = 1;
    player.abilities = Value::array({headStart->toJSON()});
    return {opponent, player};
}

struct Outcome {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    /// Of the battles that the opponent lost by three crowns.
    int whitewashes = 0;
    std::vector<double> lengths;

    double medianSeconds()
    {
        std::ranges::sort(lengths);
        return lengths.at(lengths.size() / 2) / 1000;
    }
};

/// The opponent's results against the random player.
Outcome fight(const Content& content, const Ref<const game::TutorialLibItemBotStruct>& bot, Random& random)
{
    Outcome outcome;
    for (int round = 0; round < BATTLES_PER_OPPONENT; ++round) {
        Match match(content.battle, trainingSeats(content, *bot), content.arenas.getTrainingArena()->id, random);
        const auto input = create<MatchInput>();
        input->match = &match;
        game::TutorialAI opponent(BOT_ID, input, bot);
        RandomCardPlayer player(random.getSeed());
        for (double time = 0; !match.hasEnded(); time += FRAME) {
            input->time = time;
            match.advanceTo(time);
            opponent.onNewState(match.state());
            player.play(match, content.battle, time);
        }
        const std::optional<std::size_t> winner = match.winner();
        ++(!winner ? outcome.draws : *winner == 0 ? outcome.wins : outcome.losses);
        outcome.whitewashes += winner == 1 && match.score(1) == 3;
        outcome.lengths.push_back(match.state().timeStamp);
    }
    return outcome;
}

} // namespace

TEST(Training, OpponentsHoldOutAgainstAPlayerWhoDropsRandomCardsAndTheLastOftenWins)
{
    const Content content(sourceFolder() / "content");
    Random random(20300101);
    Outcome outcome;
    for (const auto& step : content.tutorial.items()) {
        if (!step->botStruct)
            continue;
        outcome = fight(content, step->botStruct, random);
        const double median = outcome.medianSeconds();
        fmt::print("{:16} wins {:2} draws {:2} losses {:2}, of them 3-0 {:2}, median {:.0f} s\n", step->botStruct->name,
                   outcome.wins, outcome.draws, outcome.losses, outcome.whitewashes, median);
        // The player has more mana than its opponent, so a lost training is fair; one over in a minute or two is not.
        EXPECT_GT(median, 150) << step->botStruct->name;
    }
    EXPECT_GT(outcome.wins, BATTLES_PER_OPPONENT / 3) << "the last opponent";
}

} // namespace mq::test
