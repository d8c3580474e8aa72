// Other players: profiles and the leaderboard.

#include "localserver/methods/Methods.h"

#include <algorithm>

namespace mq::server {

namespace {

// Answers with one player's profile or with the ranking of players by rate. Both build on
// summaryOf, to which getProfile adds the deck and the statistics and getTop the change of place.
// Nothing is stored here: the ranking is sorted afresh from the accounts at each request.
constexpr std::size_t TOP_SIZE = 100;

int favouriteCard(const Account& account)
{
    const auto& plays = account.statistics.plays;
    const auto most = std::ranges::max_element(plays, {}, [](const auto& entry) { return entry.second; });
    // The first of equally played cards wins. An account that has played none yet shows the first
    // card of its current deck.
    return most != plays.end() ? most->first : account.decks.at(account.currentDeck).front();
}

Value statisticsOf(const Account& account)
{
    const Account::Statistics& statistics = account.statistics;
    return Value::object({
        {"cardFound", account.cards.size()},
        {"donateTotal", statistics.donateTotal},
        {"favouriteCard", favouriteCard(account)},
        {"rateMax", statistics.rateMax},
        {"win", statistics.win},
        {"win3", statistics.win3},
        {"pve", Value::object({{"boss", statistics.pveBoss}, {"win", statistics.pveWin}})},
        {"appRate", Value::object({{"timer", account.appRateTimer}, {"stars", account.appRateStars}})},
        // The client insists on these, though the game has neither mode.
        {"challenge", Value::object({{"cards", 0}, {"maxWinstreak", 0}})},
        {"tournament", Value::object({{"cards", 0}, {"win", 0}})},
    });
}

Value summaryOf(const Account& account)
{
    return Value::object({{"id", account.uid},
                          {"pid", account.pid},
                          {"name", account.name},
                          {"level", account.level},
                          {"rate", account.rate},
                          {"clan", account.clanRecord()}});
}

Value getProfile(Call& call)
{
    // The client warms the screen up with a null id.
    const std::string pid = call.params.getString("pid", true);
    // No id, the text "null" and the player's own id all mean the player's own profile, which
    // needs no search by pid.
    const bool isOwn = pid.empty() || pid == "null" || pid == call.pid;
    const Account* account = isOwn ? &call.player() : call.server.accounts.findByPid(pid);
    if (!account)
        throw ApiError("UserError.UserNotFound", "There is no such player");
    Value profile = summaryOf(*account);
    profile.set("cards", account->deckRecord());
    profile.set("info", statisticsOf(*account));
    return profile;
}

Value getTop(Call& call)
{
    std::vector<const Account*> ranking;
    for (const auto& [uid, account] : call.server.accounts.all()) {
        // Accounts without a device take no place in the ranking and do not shift the others.
        if (!account.devices.empty())
            ranking.push_back(&account);
    }
    // Players of equal rate keep the order in which the accounts are listed.
    std::ranges::stable_sort(ranking, std::greater(), &Account::rate);
    // The arrows compare with where everybody stood before their latest battle.
    std::vector<const Account*> earlier = ranking;
    // This sorts all the ranked players, not just the top 100, so that somebody who has come up
    // from place 120 still gets the right difference. As it starts from the present ranking, equal
    // earlier rates keep the present order.
    std::ranges::stable_sort(earlier, std::greater(),
                             [](const Account* account) { return account->rate - account->statistics.lastRateDiff; });

    Value rows = Value::array();
    for (std::size_t place = 0; place < std::min(ranking.size(), TOP_SIZE); ++place) {
        Value row = summaryOf(*ranking[place]);
        // A positive delta is a climb. If A won 30 and has 1000 while B stays at 980, A is now at
        // index 0 but was at 1 with 970: A's delta is 1 - 0 = 1, and B's is 0 - 1 = -1.
        row.set("delta", std::ranges::find(earlier, ranking[place]) - (earlier.begin() + place));
        rows.push(row);
    }
    return rows;
}

} // namespace

void installProfileMethods(Server& server)
{
    server.methods.insert({
        {"user.get", {Access::Player, getProfile}},
        {"user.top", {Access::Player, getTop}},
    });
}

} // namespace mq::server
