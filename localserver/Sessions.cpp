#include "localserver/Sessions.h"

#include "localserver/model/Lists.h"
#include "util/ObjUtil.h"

#include <stdexcept>

namespace mq::server {

namespace {

/// Far more than fit into the longest outage that the client sits out.
constexpr std::size_t MAX_KEPT_EVENTS = 1000;

std::string eventsOf(int uid)
{
    return "events." + std::to_string(uid);
}

/// A client's run, from its login on: whether it has come to hear events.
constexpr std::string_view RUNS = "runs";
/// The players who were last said to be online, by the server before a restart too.
constexpr std::string_view PRESENCE = "presence";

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

bool Sessions::isShownOnline(int uid) const
{
    return _store.get(PRESENCE, std::to_string(uid)).hasValue();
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
    if (!_sessions.contains(uid))
        throw std::out_of_range("No session for the player");
    return Value::arrayOf(_store.all(eventsOf(uid)));
}

void Sessions::open(int uid, ConnectionId connection)
{
    Session& session = sessionOf(uid);
    if (session.connection != 0 && session.connection != connection) {
        send(session, {uid, "loginOnOtherDevice", Value::object()});
        detach(session.connection);
    }
    session = {.connection = session.connection};
    _store.clear(eventsOf(uid));
    _store.put(RUNS, std::to_string(uid), Value::object({{"listening", false}}));
    attach(uid, connection);
}

void Sessions::markListening(int uid)
{
    // A refused call has come to listen all the same, and the events go to it from now on: the store must say so
    // even when the call's transaction is taken back, or they would wait unsaved after a restart.
    if (!std::exchange(sessionOf(uid).isListening, true)) {
        _unsavedListening.insert(uid);
        _store.put(RUNS, std::to_string(uid), Value::object({{"listening", true}}));
    }
}

void Sessions::attach(int uid, ConnectionId connection)
{
    if (connection == 0)
        return;
    onAttached.send(connection);
    sessionOf(uid).connection = connection;
    // From what the store says rather than from the connection before: the store's word is taken back with the
    // transaction, the connection is not.
    if (!isShownOnline(uid)) {
        _store.put(PRESENCE, std::to_string(uid), Value::object());
        onPresenceChanged.send(uid, true);
    }
}

void Sessions::detach(ConnectionId connection)
{
    for (auto& [uid, session] : _sessions) {
        if (session.connection == connection) {
            session.connection = 0;
            // The connection is gone for good even if the transaction fails: the word that it went must follow.
            _owedOffline.insert(uid);
            sayOffline(uid);
        }
    }
}

void Sessions::settle()
{
    for (const int uid : _owedOffline) {
        if (!isOnline(uid))
            sayOffline(uid);
    }
    for (const int uid : _unsavedListening) {
        if (_sessions.at(uid).isListening)
            _store.put(RUNS, std::to_string(uid), Value::object({{"listening", true}}));
    }
}

bool Sessions::isSavedListening(int uid) const
{
    return _store.get(RUNS, std::to_string(uid))["listening"].truthy();
}

void Sessions::sayOffline(int uid)
{
    if (isShownOnline(uid)) {
        _store.remove(PRESENCE, std::to_string(uid));
        onPresenceChanged.send(uid, false);
    }
}

void Sessions::dropPresenceOfEarlierRun()
{
    for (const std::string& key : _store.keys(PRESENCE)) {
        _store.remove(PRESENCE, key);
        onPresenceChanged.send(std::stoi(key), false);
    }
}

void Sessions::commit()
{
    std::erase_if(_owedOffline, [&](int uid) { return isOnline(uid) || !isShownOnline(uid); });
    std::erase_if(_unsavedListening, [&](int uid) { return !_sessions.at(uid).isListening || isSavedListening(uid); });
    for (Event& event : std::exchange(_uncommitted, {})) {
        // A run that this server has not heard from since it restarted goes on all the same.
        const int uid = event.uid;
        if (_sessions.contains(uid) || _store.get(RUNS, std::to_string(uid)).hasValue())
            pushKeepingLast(sessionOf(uid).waiting, std::move(event), MAX_KEPT_EVENTS);
    }
}

void Sessions::deliver()
{
    for (auto& [uid, session] : _sessions) {
        for (; session.isListening && !session.waiting.empty(); session.waiting.pop_front())
            send(session, session.waiting.front());
    }
}

Sessions::Session& Sessions::sessionOf(int uid)
{
    const auto [found, isNew] = _sessions.try_emplace(uid);
    Session& session = found->second;
    if (isNew) {
        session.isListening = _store.get(RUNS, std::to_string(uid))["listening"].truthy();
        // From the keys, which are the numbers: a document that cannot be read must not keep the player from a new
        // login, which starts the run afresh.
        if (const std::vector<std::string> sent = _store.keys(eventsOf(uid)); !sent.empty())
            session.nextId = std::stoi(sent.back()) + 1;
    }
    return session;
}

void Sessions::send(Session& session, const Event& event)
{
    // The number is taken only once the store holds the event: one that it refused waits for the next delivery under
    // the same number, or the client would find a gap in its run.
    const int id = session.nextId;
    Value payload = ObjUtil::createObjectCopy(event.payload);
    payload.set("__id", id);
    const Value message = Value::object({{"event", event.name}, {"response", payload}});
    if (const int dropped = id - static_cast<int>(MAX_KEPT_EVENTS); dropped >= 0)
        _store.remove(eventsOf(event.uid), std::to_string(dropped));
    _store.put(eventsOf(event.uid), std::to_string(id), message);
    ++session.nextId;
    if (session.connection != 0)
        onMessage.send(session.connection, message);
}

} // namespace mq::server
