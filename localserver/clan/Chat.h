#pragma once

#include "localserver/model/Account.h"

namespace mq::server {
class Server;
}

/// Each clan's messages, kept as the records that clients get. Ids are unique across clans. Changes need a transaction.
namespace mq::server::chat {

inline constexpr const char* TEXT = "text";
inline constexpr const char* SYSTEM = "system";
inline constexpr const char* JOIN = "join";
inline constexpr const char* CARD = "card";
inline constexpr const char* BATTLE = "battle";
inline constexpr const char* REPLAY = "replay";
inline constexpr const char* MAIL = "inbox";

/// Oldest first, without card requests that have run out; of one type when one is given.
std::vector<Value> messages(const Server& server, int clanId, std::string_view type = {});
/// Absent unless the clan has a message of that id and type.
Value find(const Server& server, int clanId, std::string_view type, std::string_view messageId);
/// In milliseconds.
double ageOf(const Value& message);

/// Completes the record with its author, sends it to every member, and gives its id.
std::string post(Server& server, int clanId, const Account& author, const char* type, Value record);
/// Stores a changed record. Each kind of change has an event of its own, which the caller sends.
void update(Server& server, int clanId, const Value& message);
void remove(Server& server, int clanId, std::string_view messageId);
void removeAllBy(Server& server, int clanId, int uid, std::string_view type);
void erase(Server& server, int clanId);

/// A member watches a shared replay.
void countView(Server& server, int clanId, std::string_view messageId);

} // namespace mq::server::chat
