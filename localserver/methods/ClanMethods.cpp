// Finding, founding, joining and running a clan.
//
// Another member can always be quicker. What is refused for such a reason is refused with an error type that the
// client sits out for that request, even where another name would fit better.

#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"
#include "localserver/clan/Donations.h"
#include "localserver/clan/Friendlies.h"
#include "localserver/clan/SimulatedMates.h"
#include "localserver/methods/Methods.h"
#include "localserver/model/Lists.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace mq::server {

namespace {

constexpr std::size_t MAX_TITLE = 30;
constexpr std::size_t MAX_DESCRIPTION = 170;
constexpr std::size_t MAX_APPLICATION = 100;
constexpr int MAX_TROPHIES = 99'999;
constexpr std::size_t MAX_SEARCH_RESULTS = 50;
constexpr std::size_t TOP_SIZE = 100;

void requireRank(const Account& account, int rank)
{
    // An id of 0 means no clan, and then the rank counts for nothing.
    if (account.clan.id == 0 || account.clan.rank < rank)
        throw ApiError(clans::RANK_TOO_LOW, "The player's rank does not allow that");
}

void requireClansUnlocked(const Call& call)
{
    require(call.player().level >= call.server.content.control.clanUnlockLevel(), "Clans open at a higher level");
}

/// The member of the sender's clan whom "uid" names.
const Account& namedMate(const Call& call)
{
    // The sender's own clan is settled first. Otherwise two players without a clan, both with the
    // id 0, would pass for mates. An unknown uid and a member of another clan get the same error.
    const int clanId = call.member().clan.id;
    const auto mate = call.server.accounts.all().find(call.params.getInt("uid"));
    if (mate == call.server.accounts.all().end() || mate->second.clan.id != clanId)
        throw ApiError(clans::NOT_A_MEMBER, "That player is not in the clan");
    return mate->second;
}

// Shared by founding and changing a clan. Numbers out of range are moved to the nearest limit and
// not refused: -5 trophies become 0, and 200,000 become 99,999. The title is not read here, so
// changing the settings leaves it alone.
void readSettings(const Call& call, Clan& clan)
{
    clan.description = call.text("description", MAX_DESCRIPTION);
    clan.trophies = std::clamp(call.params.getInt("trophies"), 0, MAX_TROPHIES);
    clan.icon = std::max(0, call.params.getInt("icon"));
    clan.isPrivate = call.params.getBool("private");
}

std::vector<Clan> bestFirst(const Server& server)
{
    std::vector<Clan> ranking = clans::all(server);
    // Highest rate first. Being stable, the sort keeps clans of equal rate in the order of the
    // store, so two rankings can be compared place by place.
    std::ranges::stable_sort(ranking, std::greater(), &Clan::rate);
    return ranking;
}

Value createClan(Call& call)
{
    if (call.player().clan.id != 0)
        throw ApiError("ClanError.ClanAlreadyExist", "The player has a clan already");
    requireClansUnlocked(call);
    Clan clan{.title = call.text("title", MAX_TITLE)};
    require(clan.title.find_first_not_of(' ') != std::string::npos, "A clan needs a name");
    readSettings(call, clan);
    // Charged after every check on the title and settings, so that a refused request does not get
    // as far as the price.
    charge(call.editPlayer(), *call.server.content.control.clanCreatePrice);
    return clans::insideView(call.server, clans::found(call.server, clan, call.uid));
}

Value getClan(Call& call)
{
    // With an id, the answer is the profile of that clan. Without one, it is the inside view of
    // the player's own.
    if (call.params.hasPath("id"))
        return clans::profile(call.server, clans::get(call.server, call.params.getInt("id")));
    return clans::insideView(call.server, call.player().clan.id);
}

bool passesFilters(const Call& call, const Clan& clan)
{
    const int size = static_cast<int>(clans::members(call.server, clan.id).size());
    const bool canJoin = size < static_cast<int>(Clan::MAX_MEMBERS) && call.player().rate >= clan.trophies;
    // An absent upper limit falls back on the clan's own size, which always passes. Whether the
    // player could join matters only if the request asks for it: a clan that wants 1500 trophies
    // is hidden from a player with 1200 only then.
    return clan.rate >= call.params.getInt("rate", true) && size >= call.params.getInt("membersMin", true) &&
           size <= call.params.getInt("membersMax", true, size) && (canJoin || !call.params.getBool("canJoin", true));
}

Value search(Call& call)
{
    const std::string wanted(trim(utf8::toLower(call.text("title", MAX_TITLE))));
    Value found = Value::array();
    for (const Clan& clan : bestFirst(call.server)) {
        // A title matches by any part of it, an id only as a whole: "12" finds clan 12 and every
        // title with 12 in it, but not clan 120. An empty search matches every clan.
        const bool matches =
            utf8::toLower(clan.title).find(wanted) != std::string::npos || std::to_string(clan.id) == wanted;
        // The clans come best first, so the limit cuts off the lowest rates. It is tested before
        // the filters, which have to count the members of each clan.
        if (matches && found.size() < MAX_SEARCH_RESULTS && passesFilters(call, clan))
            found.push(clans::summary(call.server, clan));
    }
    return found;
}

Value getTop(Call& call)
{
    std::vector<Clan> ranking = bestFirst(call.server);
    // The arrows compare with where the clans stood before each member's latest battle.
    std::vector<Clan> earlier = ranking;
    for (Clan& clan : earlier) {
        // Takes half of each member's latest change back out of the clan's rate. With changes of
        // +30 and -10, a rate of 2000 becomes 2000 - 15 + 5 = 1990.
        for (const Account* member : clans::members(call.server, clan.id))
            clan.rate -= member->statistics.lastRateDiff / 2;
    }
    std::ranges::stable_sort(earlier, std::greater(), &Clan::rate);

    Value rows = Value::array();
    for (std::size_t place = 0; place < std::min(ranking.size(), TOP_SIZE); ++place) {
        Value row = clans::summary(call.server, ranking[place]);
        // The earlier place minus the present one, so a rise is positive: from index 5 to index 2
        // gives 3. The clan is always found, because both lists hold the same clans.
        row.set("delta", std::ranges::find(earlier, ranking[place].id, &Clan::id) - (earlier.begin() + place));
        rows.push(row);
    }
    return rows;
}

Value changeSettings(Call& call)
{
    requireRank(call.member(), Clan::LEADER);
    // Starts from the stored clan, so that whatever readSettings() does not touch keeps its value.
    Clan clan = clans::get(call.server, call.player().clan.id);
    readSettings(call, clan);
    clans::changeSettings(call.server, clan);
    return clans::insideView(call.server, clan.id);
}

void askToJoin(Call& call)
{
    requireClansUnlocked(call);
    const Clan clan = clans::get(call.server, call.params.getInt("clanId"));
    if (!clans::canAdmit(call.server, clan, call.player()))
        throw ApiError(clans::NOT_FOUND, "The clan cannot take the player");
    clans::apply(call.server, clan, call.uid, call.text("text", MAX_APPLICATION));
}

/// The request of the player whom "pid" names; absent once somebody has answered it.
Value namedApplication(const Call& call)
{
    // Accepting and rejecting both come through here, so this one check guards them both.
    requireRank(call.player(), Clan::ELDER);
    for (const Value& application : chat::messages(call.server, call.player().clan.id, chat::JOIN)) {
        if (application["pid"] == call.params.getString("pid"))
            return application;
    }
    return {};
}

void acceptApplicant(Call& call)
{
    const Value application = namedApplication(call);
    // Another elder was quicker. That is no error, and the request simply does nothing.
    if (!application.hasValue())
        return;
    const int clanId = call.player().clan.id;
    // Tested again at this point, as the clan may have filled up since the player applied.
    if (clans::members(call.server, clanId).size() >= Clan::MAX_MEMBERS)
        throw ApiError(clans::RANK_TOO_LOW, "The clan is full");
    clans::admit(call.server, clanId, application["uid"].toInt(), call.uid);
}

void rejectApplicant(Call& call)
{
    if (const Value application = namedApplication(call); application.hasValue())
        chat::remove(call.server, call.player().clan.id, application["id"].toString());
}

void leaveOrExpel(Call& call)
{
    const Account& leaver = call.params.hasPath("uid") ? namedMate(call) : call.member();
    // Expelling takes a higher rank than the other's: an elder can expel a plain member but no
    // other elder, and nobody can expel the founder. A player who names their own uid is simply
    // leaving.
    if (leaver.uid != call.uid)
        requireRank(call.player(), leaver.clan.rank + 1);
    else if (leaver.clan.rank == Clan::FOUNDER && clans::members(call.server, leaver.clan.id).size() > 1)
        throw ApiError(clans::RANK_TOO_LOW, "A founder must hand the clan over first");
    clans::dismiss(call.server, leaver.uid, call.uid);
}

void changeRank(Call& call)
{
    const Account& mate = namedMate(call);
    const int rank = call.params.getInt("rank");
    if (rank < Clan::MEMBER || rank > Clan::FOUNDER)
        throw ApiError("ClanError.UndefinedClanRank", "There is no such rank");
    // The sender must stand above the mate's present rank, and by the next line above the new rank
    // as well. A leader can thus make a member an elder but not a leader. The minimum makes an
    // exception for the founder, who may pass on the founder's rank itself.
    requireRank(call.player(), mate.clan.rank + 1);
    requireRank(call.player(), std::min(rank + 1, Clan::FOUNDER));
    clans::setRank(call.server, mate.uid, rank, call.uid);
}

void addToLogin(Server& server, const Account& account, Value& game)
{
    Value branch = game["clan"];
    // Comes before the test for a clan, so that gifts also reach a player who has left theirs
    // since.
    branch.set("gifted", donations::takeUnseenGifts(server, account.uid));
    if (account.clan.id == 0)
        return;
    // Has to precede the inside view, which would otherwise still show an offer from the player's
    // last session.
    friendlies::withdraw(server, account);
    const Value inside = clans::insideView(server, account.clan.id);
    for (const auto& [key, value] : inside.members())
        branch.set(key, value);
}

void followPresence(Server& server, const Account& account, bool isOnline)
{
    if (account.clan.id == 0)
        return;
    clans::announcePresence(server, account, isOnline);
    // A host who has gone offline cannot be called to a battle, so the open offer goes too.
    if (!isOnline)
        friendlies::withdraw(server, account);
}

} // namespace

void installClanMethods(Server& server)
{
    if (server.options.simulatesClanMates)
        server.repeat(SIMULATED_MATES_PERIOD, playSimulatedMates);
    server.onLoginAnswer.addHandler(
        {&server, [&server](const Account& account, Value& game) { addToLogin(server, account, game); }});
    server.sessions.onPresenceChanged.addHandler(
        {&server, [&server](int uid, bool isOnline) { followPresence(server, server.accounts.get(uid), isOnline); }});
    // A member's rate can change with any saving of the account, so the clan's rate is worked out
    // again each time.
    server.accounts.onSaving.addHandler({&server, [&server](const Account& account) {
                                             if (account.clan.id != 0)
                                                 clans::updateRate(server, account.clan.id);
                                         }});
    server.methods.insert({
        {"clan.create", {Access::Player, createClan}},
        {"clan.get", {Access::Player, getClan}},
        {"clan.search", {Access::Player, search}},
        {"clan.top", {Access::Player, getTop}},
        {"clan.settings", {Access::Player, changeSettings}},
        {"clan.join.request", {Access::Player, askToJoin}},
        {"clan.join.accept", {Access::Player, acceptApplicant}},
        {"clan.join.reject", {Access::Player, rejectApplicant}},
        {"clan.leave", {Access::Player, leaveOrExpel}},
        {"clan.rank", {Access::Player, changeRank}},
    });
}

} // namespace mq::server
