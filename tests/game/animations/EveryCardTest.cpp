/*
 * Plays all cards of the library in real battles and checks that each is drawn in blue and in red,
 * apart from ECHO. The cards are dealt over several decks, and each deck is run once for either
 * viewer. playHands puts both players' hands down, watch advances the battle and records in drawn
 * what it sees, and undrawn tells which cards are still to come. Later rounds play cards late to
 * force rollbacks, and at the end the field must be empty.
 */
#include "game/lib/AdaptedLibraries.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/animations/BaseProjectileAnimation.h"
#include "platform/runtime/Runtime.h"
#include "tests/game/animations/AnimationFixture.h"

#include <map>
#include <set>

namespace mq::game {
namespace {

constexpr int DECK_SIZE = 8;
constexpr int DECK_COUNT = 6;
constexpr int ECHO = 56;

/// Takes one of the decks that hold all cards between them, and the viewer.
class EveryCard : public AnimationFixture, public testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    // Deals the cards with a stride of DECK_COUNT: deck 2 takes the indices 2, 8, 14 and so on up
    // to 44. The modulo wraps past the end, so with 45 cards index 47 of deck 5 becomes 2. Up to
    // 48 cards, each lands in some deck.
    static std::vector<int> deckNumber(int number)
    {
        std::vector<int> cards;
        for (int id = 1; id < 1000; ++id) {
            if (CardAdaptedLibrary::instance()->getItem(id))
                cards.push_back(id);
        }
        EXPECT_LE(cards.size(), DECK_SIZE * DECK_COUNT);
        std::vector<int> deck;
        for (int slot = 0; slot < DECK_SIZE; ++slot)
            deck.push_back(cards[static_cast<std::size_t>(number + slot * DECK_COUNT) % cards.size()]);
        return deck;
    }

    /// Troops and buildings come down by the river, and spells on the other side's troops. Mana refills between cards.
    /// Spells are never late: the shortest would be over within the steps that are simulated again.
    void playHands(test::ShownBattle& shown, double distanceFromRiver, int lateBy)
    {
        // The hands are copied first, so that playing one slot cannot change what is read for the
        // next.
        const std::map<std::string, std::vector<double>> hands{{"a", shown.game().requirePlayer("a").nextCards},
                                                               {"b", shown.game().requirePlayer("b").nextCards}};
        const battle::Dot middle(shown.logic().field.sizeX / 2, shown.logic().field.sizeY / 2);
        for (std::size_t slot = 0; slot < battle::PlayerData::HAND_SIZE; ++slot) {
            for (const auto& [player, hand] : hands) {
                const int card = trunc32(hand[slot]);
                const bool isSpell = !AssetsByUnit::hasDeathAnim(card) && card != ECHO;
                // Player a's side has the larger y. With a distance of 3, a troop of a lands at +3
                // from the middle and a spell of a at -3; for b it is the reverse.
                const double side = (player == "a") != isSpell ? 1 : -1;
                shown.play(player, card, middle.add({4 * (static_cast<double>(slot) - 1.5), distanceFromRiver * side}),
                           isSpell ? 0 : lateBy);
            }
            watch(shown, 200);
        }
    }

    void watch(test::ShownBattle& shown, int milliseconds)
    {
        constexpr int GLANCE = 32;
        // Time passes in whole glances, so 200 milliseconds become 7 glances, or 224.
        for (int time = 0; time < milliseconds; time += GLANCE) {
            shown.runFor(GLANCE);
            shown.game().forEachUnitAndBuilding([this](const Ref<battle::Unit>& unit) {
                // A failed ASSERT leaves just this lambda, so the remaining units are still
                // visited.
                ASSERT_TRUE(animationOf(unit)) << "kind " << unit->libId;
                drawn.emplace(trunc32(unit->libId), animationOf(unit)->color);
            });
            for (const auto& shot : all<BaseProjectileAnimation>(info().projectileLayer))
                EXPECT_NE(shot->unitLibId, 0) << "a shot has no animation";
        }
    }

    std::vector<int> undrawn(std::vector<int> cards) const
    {
        std::erase_if(cards, [this](int card) {
            return card == ECHO || (drawn.contains({card, "blue"}) && drawn.contains({card, "red"}));
        });
        return cards;
    }

    // Pairs of unit kind and colour that were seen with an animation, collected over the whole
    // test.
    std::set<std::pair<int, std::string>> drawn;
};

TEST_P(EveryCard, IsDrawnInBothColoursAcrossRollbacksAndLeavesNothingBehind)
{
    const auto [number, viewer] = GetParam();
    const std::vector<int> deck = deckNumber(number);
    {
        test::ShownBattle shown({.deck = deck, .viewer = viewer});
        shown.runFor(500);
        playHands(shown, 3, 0);
        watch(shown, 2000);

        // A rollback puts another state object in place, so comparing the references later proves
        // that one took place.
        const Ref<battle::GameState> beforeRollback = info().gameState;
        // A building may find no room, and its card then holds up the next one.
        for (int round = 0; round < 5 && !undrawn(deck).empty(); ++round) {
            // Each round goes 2 further from the river, from 5 up to 13, so a building that found
            // no room is tried elsewhere.
            playHands(shown, 5 + 2 * round, 800);
            watch(shown, 1500);
        }
        EXPECT_NE(info().gameState, beforeRollback);
        watch(shown, 3000);
    }

    EXPECT_THAT(undrawn(deck), testing::IsEmpty());
    runtime::runFor(2000);
    EXPECT_EQ(objectsOnField(), 0);
}

// Range leaves out its end, so this makes 6 decks times 2 viewers, 12 tests.
INSTANTIATE_TEST_SUITE_P(Animations, EveryCard,
                         testing::Combine(testing::Range(0, DECK_COUNT),
                                          testing::Values(std::string("a"), std::string("b"))));

} // namespace
} // namespace mq::game
