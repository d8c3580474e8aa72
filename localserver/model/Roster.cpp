/*
 * Fills the accounts with simulated players, finds opponents among them and composes decks. Each
 * player's place in the roster becomes a standing between 0 and 1, from which rating, level,
 * arena, cards and statistics are derived, with a little chance added. Opponents are later
 * recognised by the flag set here, not by their names or ids.
 */
#include "localserver/model/Roster.h"

#include "localserver/model/Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::server {

namespace {

/// Their numbers share no factor, so that no pair comes twice.
constexpr std::array NAME_STARTS = {"Flint",  "Moss",  "Ember",  "Slate",  "Dusk",  "Quartz",
                                    "Cinder", "Frost", "Copper", "Hollow", "Gravel"};
constexpr std::array NAME_ENDS = {"pick", "lamp", "wren", "foot", "badger", "spark", "moth", "barrow", "finch"};
// Must not exceed 11 * 9 = 99, after which the name pairs start again.
constexpr int ROSTER_SIZE = 90;
/// The best of them stands this many times as high as the last arena begins.
constexpr double TOP_RATE_FACTOR = 1.5;
constexpr std::size_t NEAREST_PLAYERS = 5;
constexpr int MAX_SPELLS_IN_DECK = 2;
constexpr int MAX_BUILDINGS_IN_DECK = 2;

/// `standing` runs from 0 for the weakest to 1 for the best.
void simulateCareer(const Content& content, Random& random, Account& account, double standing)
{
    account.addRate(trunc32(standing * TOP_RATE_FACTOR * content.arenas.usualLlist().back()->rate) +
                    random.getInt(0, 20));
    // The root undoes the square that addRoster applies, so levels rise evenly through the roster.
    // With 12 levels, a standing of 0.25 gives 1 + 0.5 * 10 = 6. The level has to be set before
    // the cards, whose levels follow from it.
    account.level = 1 + trunc32(std::sqrt(standing) * static_cast<double>(content.levels.levels().size() - 2));
    // Adding 0.5 before the cut rounds to the nearest arena: with 6 of them, a standing of 0.5
    // gives 1 + 3 = 4.
    account.pve.arena = 1 + trunc32(standing * static_cast<double>(content.pveArenas.list().size() - 1) + 0.5);

    const std::vector<int> pool = account.findableCards(account.arenaId());
    for (const int cardId : pool)
        account.cards[cardId] = {.count = random.getInt(0, 30),
                                 .level = std::max(1, account.level - random.getInt(0, 2))};
    account.decks.front() = composeDeck(content, random, pool);

    Account::Statistics& statistics = account.statistics;
    statistics.win = account.rate / 8 + random.getInt(1, 12);
    statistics.win3 = statistics.win / random.getInt(3, 6);
    statistics.donateTotal = random.getInt(0, account.rate / 4);
    // The upper end is capped so that the last gain is never larger than the whole rating.
    statistics.lastRateDiff = random.getInt(-30, std::min(30, account.rate));
    statistics.plays[random.getItem(account.decks.front())] = statistics.win;
}

} // namespace

void addRoster(const Content& content, Random& random, Accounts& accounts)
{
    for (int index = 0; index < ROSTER_SIZE; ++index) {
        // The client's developer switches know a bot by this word in its id.
        const std::string pid = fmt::format("bot.{}", index + 1);
        // A second run adds only those who are missing, and draws nothing for the others.
        if (accounts.findByPid(pid))
            continue;
        Account& account = accounts.add(pid);
        account.isSimulated = true;
        account.name = std::string(NAME_STARTS[index % NAME_STARTS.size()]) + NAME_ENDS[index % NAME_ENDS.size()];
        // Squared, because most players are near the foot of the ladder.
        simulateCareer(content, random, account, std::pow(index / (ROSTER_SIZE - 1.0), 2));
    }
}

const Account& pickSimulatedPlayer(Random& random, const Accounts& accounts, int rate, int exceptUid)
{
    std::vector<const Account*> players;
    for (const auto& [uid, account] : accounts.all()) {
        if (account.isSimulated && uid != exceptUid)
            players.push_back(&account);
    }
    // Stable, so equally distant players keep the order of the accounts and a seed picks the same
    // one again.
    std::ranges::stable_sort(players, {}, [&](const Account* player) { return std::abs(player->rate - rate); });
    // Without the minimum, a shorter list would be padded with null pointers.
    players.resize(std::min(players.size(), NEAREST_PLAYERS));
    // At least one candidate must exist. The result refers to the account in the store, not to a
    // copy.
    return *random.getItem(players);
}

std::vector<int> composeDeck(const Content& content, Random& random, std::vector<int> cardPool)
{
    // Types that are not listed here have no limit.
    std::map<int, int> room = {{battle::UnitTypeLibrary::NO_TARGET, MAX_SPELLS_IN_DECK},
                               {battle::UnitTypeLibrary::BUILDING, MAX_BUILDINGS_IN_DECK}};
    std::vector<int> deck;
    random.shuffle(cardPool);
    for (const int cardId : cardPool) {
        const auto limited = room.find(content.battle.unit->require(content.battle.card->require(cardId).unitId).type);
        // The size is tested first, so room is used up only by cards that go in. After two spells
        // the room is 0, and a third is passed over. A pool with too few suitable cards gives a
        // smaller deck.
        if (deck.size() < content.deckSize() && (limited == room.end() || limited->second-- > 0))
            deck.push_back(cardId);
    }
    return deck;
}

} // namespace mq::server
