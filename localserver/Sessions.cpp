#include "localserver/Sessions.h"

#include "localserver/model/Lists.h"
#include "util/ObjUtil.h"

namespace mq::server {

namespace {

/// Far more than fit into the longest outage that the client sits out.
constexpr std::size_t MAX_KEPT_EVENTS = 1000;

} // namespace

void Sessions::push(int uid, std::string event, Value payload)
{
    _uncommitted.push_back({uid, std::move(event), std::move(payload)});
}

bool Sessions::isOnline(int uid) const
{
    const auto session = _sessions.find(uid);
    return session != _sessions.end() && session->second.connection != 0;
}

std::vector<int> Sessions::onlinePlayers() const
{
    std::vector<int> uids;
    for (const auto& [uid, session] : _sessions) {
        if (session.connection != 0)
            uids.push_back(uid);
    }
    return uids;
}

Value Sessions::recentEvents(int uid) const
{
    return Value::arrayOf(_sessions.at(uid).sent);
}

void Sessions::open(int uid, ConnectionId connection)
{
    Session& session = _sessions[uid];
    if (session.connection != 0 && session.connection != connection) {
        send(session, {uid, "loginOnOtherDevice", Value::object()});
        detach(session.connection);
    }
    session = {.connection = session.connection};
    attach(uid, connection);
}

void Sessions::attach(int uid, ConnectionId connection)
{
    if (connection == 0)
        return;
    onAttached.send(connection);
    if (std::exchange(_sessions[uid].connection, connection) == 0)
        onPresenceChanged.send(uid, true);
}

void Sessions::detach(ConnectionId connection)
{
    for (auto& [uid, session] : _sessions) {
        if (session.connection == connection) {
            session.connection = 0;
            onPresenceChanged.send(uid, false);
        }
    }
}

void Sessions::commit()
{
    for (Event& event : std::exchange(_uncommitted, {})) {
        if (const auto session = _sessions.find(event.uid); session != _sessions.end())
            pushKeepingLast(session->second.waiting, std::move(event), MAX_KEPT_EVENTS);
    }
}

void Sessions::deliver()
{
    for (auto& [uid, session] : _sessions) {
        for (; session.isListening && !session.waiting.empty(); session.waiting.pop_front())
            send(session, session.waiting.front());
    }
}

void Sessions::send(Session& session, const Event& event)
{
    Value payload = ObjUtil::createObjectCopy(event.payload);
    payload.set("__id", session.nextId++);
    pushKeepingLast(session.sent, Value::object({{"event", event.name}, {"response", payload}}), MAX_KEPT_EVENTS);
    if (session.connection != 0)
        onMessage.send(session.connection, session.sent.back());
}

} // namespace mq::server
