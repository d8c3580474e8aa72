/*
 * Runs the life of a clan: founding, applying, joining, ranks, leaving and its end. Membership is
 * stored only in the accounts, so members() finds it by scanning them, and a change of
 * account.clan.id takes effect at once for every broadcast and count. The order of steps in
 * admit() and dismiss() therefore decides who hears which event. The clan's rating is derived from
 * its members and has to be refreshed after each arrival or departure.
 */
#include "localserver/clan/Clans.h"

#include "localserver/clan/Chat.h"
#include "localserver/methods/Methods.h"
#include "localserver/model/Lists.h"

#include <algorithm>

namespace mq::server::clans {

namespace {

constexpr const char* CLANS = "clan";

/// The numbers are those of a message's "systemType".
enum class Notice { Joined, Left, Promoted, Demoted };

// The rank is read from the subject's account, so a change of rank must be made before this call.
void postNotice(Server& server, int clanId, Notice notice, const Account& subject, int byUid)
{
    chat::post(server, clanId, subject, chat::SYSTEM,
               Value::object({{"systemType", static_cast<int>(notice)},
                              {"rank", subject.clan.rank},
                              {"ownUid", byUid},
                              {"ownName", server.accounts.get(byUid).name}}));
}

int donationsOf(const Clan& clan, int uid)
{
    const auto found = clan.donations.find(uid);
    return found == clan.donations.end() ? 0 : found->second;
}

/// A player may have asked several clans at once.
void withdrawApplications(Server& server, int uid)
{
    for (const Clan& clan : all(server))
        chat::removeAllBy(server, clan.id, uid, chat::JOIN);
}

// The account must name the clan before updateRate() runs, or the newcomer's rating would be left
// out of the sum. Title and icon are copied into the account; changeSettings() keeps the icon
// copies current.
void enrol(Server& server, Account& account, const Clan& clan, int rank)
{
    account.clan.id = clan.id;
    account.clan.title = clan.title;
    account.clan.icon = clan.icon;
    account.clan.rank = rank;
    account.clan.cardStamp = now() + server.content.control.cardAskIntervalOnJoin;
    countAction(server, account, "clanJoin");
    withdrawApplications(server, account.uid);
    updateRate(server, clan.id);
}

void assignRank(Server& server, Account& member, int rank)
{
    member.clan.rank = rank;
    broadcast(server, member.clan.id, "clan.rankChanged", Value::object({{"uid", member.uid}, {"rank", rank}}));
}

} // namespace

std::vector<Clan> all(const Server& server)
{
    std::vector<Clan> clans;
    for (const Value& record : server.store.all(CLANS))
        clans.push_back(Clan::fromRecord(record));
    return clans;
}

Clan get(const Server& server, int clanId)
{
    const Value record = server.store.get(CLANS, std::to_string(clanId));
    if (!record.hasValue())
        throw ApiError(NOT_FOUND, "There is no such clan");
    return Clan::fromRecord(record);
}

void save(Server& server, const Clan& clan)
{
    server.store.put(CLANS, std::to_string(clan.id), clan.toRecord());
}

std::vector<const Account*> members(const Server& server, int clanId)
{
    std::vector<const Account*> found;
    for (const auto& [uid, account] : server.accounts.all()) {
        if (account.clan.id == clanId)
            found.push_back(&account);
    }
    return found;
}

bool isPresent(const Server& server, const Account& account)
{
    return account.isSimulated || server.sessions.isShownOnline(account.uid);
}

bool canAdmit(const Server& server, const Clan& clan, const Account& account)
{
    // The size is taken before the newcomer joins: with 49 members there is room for one more,
    // with 50 there is none.
    return account.clan.id == 0 && account.rate >= clan.trophies && members(server, clan.id).size() < Clan::MAX_MEMBERS;
}

Value summary(const Server& server, const Clan& clan)
{
    const std::vector<const Account*> present = members(server, clan.id);
    Value record = clan.toRecord();
    // The counts per giver give way to one sum over the present members. If uid 7 gave 3 and uid 9
    // gave 2 but has left, "donation" is 3.
    record.remove("donations");
    record.set("membersCount", present.size());
    int donation = 0;
    for (const Account* member : present) {
        donation += donationsOf(clan, member->uid);
        if (member->clan.rank == Clan::FOUNDER)
            record.set("owner", member->uid);
    }
    record.set("donation", donation);
    return record;
}

Value profile(const Server& server, const Clan& clan)
{
    const std::vector<const Account*> present = members(server, clan.id);
    Value record = summary(server, clan);
    record.set("members", listOf(present, [&](const Account* member) {
                   return Value::object({{"uid", member->uid},
                                         {"pid", member->pid},
                                         {"name", member->name},
                                         {"level", member->level},
                                         {"rate", member->rate},
                                         {"countDonation", donationsOf(clan, member->uid)}});
               }));
    record.set("ranks",
               listOf(present, [](const Account* member) { return Value::array({member->uid, member->clan.rank}); }));
    return record;
}

Value insideView(const Server& server, int clanId)
{
    Value data = profile(server, get(server, clanId));
    data.set("messages", Value::array(chat::messages(server, clanId)));
    const auto online = std::ranges::count_if(members(server, clanId),
                                              [&](const Account* member) { return isPresent(server, *member); });
    return Value::object({{"data", data}, {"membersOnline", online}});
}

void broadcast(Server& server, int clanId, const char* event, const Value& payload, int exceptUid)
{
    for (const Account* member : members(server, clanId)) {
        if (member->uid != exceptUid)
            server.sessions.push(member->uid, event, payload.clone());
    }
}

void announcePresence(Server& server, const Account& member, bool isOnline)
{
    broadcast(server, member.clan.id, isOnline ? "clan.userOnline" : "clan.userOffline",
              Value::object({{"uid", member.uid}}), member.uid);
}

void updateRate(Server& server, int clanId)
{
    double sum = 0;
    for (const Account* member : members(server, clanId))
        sum += member->rate;
    Clan clan = get(server, clanId);
    // Halves are cut off: ratings of 1000 and 1001 add up to 2001 and give 1000.
    const int rate = trunc32(sum / 2);
    // An unchanged rating is neither stored nor announced.
    if (std::exchange(clan.rate, rate) == rate)
        return;
    save(server, clan);
    broadcast(server, clanId, "clan.rateUpdate", Value::object({{"rate", rate}}));
}

int found(Server& server, Clan clan, int founderUid)
{
    clan.id = server.store.nextNumber(CLANS);
    // The clan must be stored before enrol(), whose updateRate() loads it by id and would be
    // refused otherwise.
    save(server, clan);
    enrol(server, server.accounts.edit(founderUid), clan, Clan::FOUNDER);
    return clan.id;
}

// The whole record is written, so `clan` should be the stored clan with its settings altered;
// otherwise its donations and rating would be overwritten.
void changeSettings(Server& server, const Clan& clan)
{
    save(server, clan);
    // Every account holds its own copy of the icon, made when the player joined.
    for (const Account* member : members(server, clan.id))
        server.accounts.edit(member->uid).clan.icon = clan.icon;
    broadcast(server, clan.id, "clan.settingsChanged", clan.settingsRecord());
}

void apply(Server& server, const Clan& clan, int uid, const std::string& text)
{
    if (!clan.isPrivate)
        return admit(server, clan.id, uid, uid);
    // A repeated application replaces the earlier one, so the chat holds at most one per player.
    chat::removeAllBy(server, clan.id, uid, chat::JOIN);
    chat::post(server, clan.id, server.accounts.get(uid), chat::JOIN, Value::object({{"text", text}}));
}

void admit(Server& server, int clanId, int uid, int byUid)
{
    Account& account = server.accounts.edit(uid);
    Value arrival = Value::object({{"id", uid}, {"pid", account.pid}, {"rank", Clan::MEMBER}, {"name", account.name}});
    // The application has to be looked up now, as enrol() withdraws it. Its id lets the event name
    // the request that was answered.
    for (const Value& message : chat::messages(server, clanId, chat::JOIN)) {
        if (message["uid"] == uid)
            arrival.set("messId", message["id"]);
    }
    // The newcomer is not a member yet, so this reaches only those who were there before.
    broadcast(server, clanId, "clan.userJoin", arrival);

    enrol(server, account, get(server, clanId), Clan::MEMBER);
    // Sent after enrol(), so the view already counts the newcomer, and before the notice, which
    // then arrives as a message of its own and is not also in the view.
    server.sessions.push(uid, "clan.joinClan", insideView(server, clanId));
    if (isPresent(server, account))
        announcePresence(server, account, true);
    postNotice(server, clanId, Notice::Joined, account, byUid);
}

void dismiss(Server& server, int uid, int byUid)
{
    Account& account = server.accounts.edit(uid);
    // Kept aside because the reset below clears it from the account, while the later steps still
    // need it.
    const int clanId = account.clan.id;
    // Both events go out while the account still names the clan: announcePresence() takes the clan
    // from it, and "clan.userLeave" is to reach the leaver as well.
    if (isPresent(server, account))
        announcePresence(server, account, false);
    broadcast(server, clanId, "clan.userLeave", Value::object({{"uid", uid}}));
    // The donation window is the player's own, and outlasts the membership.
    account.clan = {.cardDonation = account.clan.cardDonation, .countDonation = account.clan.countDonation};

    // With nobody left, the chat goes along with the clan. The steps below must be skipped, since
    // updateRate() would be refused for a clan that is gone.
    if (members(server, clanId).empty()) {
        chat::erase(server, clanId);
        return server.store.remove(CLANS, std::to_string(clanId));
    }
    // Open card requests and battle offers go with the player; this leaves their texts in place.
    for (const char* type : {chat::CARD, chat::BATTLE})
        chat::removeAllBy(server, clanId, uid, type);
    postNotice(server, clanId, Notice::Left, account, byUid);
    updateRate(server, clanId);
}

void setRank(Server& server, int uid, int rank, int byUid)
{
    Account& member = server.accounts.edit(uid);
    if (rank == member.clan.rank)
        return;
    // Decided before assignRank() overwrites the old rank. From ELDER (1) to LEADER (2) is a
    // promotion.
    const Notice notice = rank > member.clan.rank ? Notice::Promoted : Notice::Demoted;
    assignRank(server, member, rank);
    // The founder's rank is handed over, not shared. The one who gives it up gets a rank event but
    // no notice in the chat.
    if (rank == Clan::FOUNDER)
        assignRank(server, server.accounts.edit(byUid), Clan::LEADER);
    postNotice(server, member.clan.id, notice, member, byUid);
}

} // namespace mq::server::clans
