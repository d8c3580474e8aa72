/*
 * Keeps one list of messages per clan in the store and tells the members about changes to it.
 * Every change reads the whole list through messages(), alters that copy and writes it back with
 * save(). As messages() leaves out card requests that have run out, the next write also clears
 * them from the store.
 */
#include "localserver/clan/Chat.h"

#include "localserver/Server.h"
#include "localserver/clan/Clans.h"

#include <algorithm>

namespace mq::server::chat {

namespace {

/// By clan id.
constexpr const char* CHATS = "chat";
/// For each type, so that talk never pushes out mail or an open request.
constexpr std::size_t MAX_MESSAGES_OF_A_TYPE = Clan::MAX_MEMBERS;

// Replaces the clan's whole list, so callers must pass messages of all types, not a list filtered
// by one.
void save(Server& server, int clanId, std::vector<Value> list)
{
    server.store.put(CHATS, std::to_string(clanId), Value::array(std::move(list)));
}

} // namespace

std::vector<Value> messages(const Server& server, int clanId, std::string_view type)
{
    std::vector<Value> list = server.store.get(CHATS, std::to_string(clanId)).items();
    std::erase_if(list, [&](const Value& message) {
        // A card request is dropped whichever type was asked for, and only once its age exceeds
        // the interval; at exactly the interval it still counts.
        const bool hasRunOut = message["type"] == CARD && ageOf(message) > server.content.control.cardAskInterval;
        return hasRunOut || (!type.empty() && message["type"] != type);
    });
    return list;
}

Value find(const Server& server, int clanId, std::string_view type, std::string_view messageId)
{
    for (const Value& message : messages(server, clanId, type)) {
        if (message["id"] == messageId)
            return message;
    }
    return {};
}

double ageOf(const Value& message)
{
    return now() - message["creation"].toNumber();
}

std::string post(Server& server, int clanId, const Account& author, const char* type, Value record)
{
    // New messages go to the end, so the front is the oldest of its type. With 50 texts stored,
    // the 51st first removes the oldest text, and the members are told of that removal too.
    if (const std::vector<Value> alike = messages(server, clanId, type); alike.size() >= MAX_MESSAGES_OF_A_TYPE)
        remove(server, clanId, alike.front()["id"].toString());

    const std::string id = std::to_string(server.store.nextNumber(CHATS));
    record.set("id", id);
    record.set("type", type);
    record.set("creation", now());
    record.set("uid", author.uid);
    record.set("pid", author.pid);
    record.set("name", author.name);
    record.set("rate", author.rate);
    record.set("ownerRank", author.clan.rank);

    // Read again, and without a type: the list from before the removal would bring the removed
    // message back, and a filtered one would lose the other types.
    std::vector<Value> list = messages(server, clanId);
    list.push_back(record);
    save(server, clanId, std::move(list));
    clans::broadcast(server, clanId, "clan.message", record);
    return id;
}

void update(Server& server, int clanId, const Value& message)
{
    std::vector<Value> list = messages(server, clanId);
    // The message keeps its place in the list. An id that is no longer there changes nothing and
    // adds nothing.
    std::ranges::replace_if(list, [&](const Value& stored) { return stored["id"] == message["id"]; }, message);
    save(server, clanId, std::move(list));
}

void remove(Server& server, int clanId, std::string_view messageId)
{
    std::vector<Value> list = messages(server, clanId);
    // An unknown id ends here without an event, so removing the same message twice is harmless.
    if (std::erase_if(list, [&](const Value& message) { return message["id"] == messageId; }) == 0)
        return;
    save(server, clanId, std::move(list));
    clans::broadcast(server, clanId, "clan.messageRemove", Value::object({{"messageId", messageId}}));
}

void removeAllBy(Server& server, int clanId, int uid, std::string_view type)
{
    // The loop runs over its own list, so remove() can rewrite the stored one meanwhile.
    for (const Value& message : messages(server, clanId, type)) {
        if (message["uid"] == uid)
            remove(server, clanId, message["id"].toString());
    }
}

void erase(Server& server, int clanId)
{
    server.store.remove(CHATS, std::to_string(clanId));
}

void countView(Server& server, int clanId, std::string_view messageId)
{
    Value shared = find(server, clanId, REPLAY, messageId);
    if (!shared.hasValue())
        return;
    shared.set("views", shared["views"].toInt() + 1);
    update(server, clanId, shared);
    // The event names only the message and not the new count.
    clans::broadcast(server, clanId, "clan.addView", Value::object({{"id", messageId}}));
}

} // namespace mq::server::chat
