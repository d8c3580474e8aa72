#pragma once

#include "localserver/clan/Clan.h"
#include "localserver/model/Account.h"

namespace mq::server {
class Server;
}

/// The stored clans and who belongs to them. Changes need a transaction and tell the members; whether the one who
/// asks has the right is for the caller to check.
namespace mq::server::clans {

/// The error types that the client sits out, each for certain requests only.
inline constexpr const char* NOT_FOUND = "ClanError.ClanNotFound";
inline constexpr const char* NOT_A_MEMBER = "ClanError.UserNotAMember";
inline constexpr const char* RANK_TOO_LOW = "ClanError.RankAccessError";

std::vector<Clan> all(const Server& server);
/// Refuses an unknown id.
Clan get(const Server& server, int clanId);
void save(Server& server, const Clan& clan);

std::vector<const Account*> members(const Server& server, int clanId);
/// Simulated members are always there.
bool isPresent(const Server& server, const Account& account);
/// Whether the player is free, good enough, and finds room.
bool canAdmit(const Server& server, const Clan& clan, const Account& account);

/// The record that lists show.
Value summary(const Server& server, const Clan& clan);
/// The same with the members.
Value profile(const Server& server, const Clan& clan);
/// What only members get: the profile with the chat under "data", and "membersOnline".
Value insideView(const Server& server, int clanId);

void broadcast(Server& server, int clanId, const char* event, const Value& payload, int exceptUid = 0);
void announcePresence(Server& server, const Account& member, bool isOnline);
/// Tells the members when their ratings have moved the clan's.
void updateRate(Server& server, int clanId);

/// Gives the clan its id and its first member.
int found(Server& server, Clan clan, int founderUid);
void changeSettings(Server& server, const Clan& clan);
/// An open clan admits the player at once; a closed one gets a request in its chat.
void apply(Server& server, const Clan& clan, int uid, const std::string& text);
/// `byUid` is whoever decided it, which may be the player.
void admit(Server& server, int clanId, int uid, int byUid);
/// The clan ends with its last member.
void dismiss(Server& server, int uid, int byUid);
/// A founder who names another one becomes a leader.
void setRank(Server& server, int uid, int rank, int byUid);

} // namespace mq::server::clans
