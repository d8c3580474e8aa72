#pragma once

#include "localserver/net/Network.h"
#include "localserver/store/Store.h"
#include "platform/core/Value.h"

#include <deque>
#include <map>
#include <set>

namespace mq::server {

/// The running clients, one for each account at most, and the numbered events that are pushed to them. A client's
/// run outlives a restart of the server, so the numbering and the latest events that it may still ask for are kept in
/// the store, and only there: they are read again only after an outage, and a run's battle states and commands would
/// otherwise stay in memory by the thousand.
class Sessions {
public:
    explicit Sessions(Store& store) : _store(store) {}

    /// A message to write to a connection.
    SignalAny<ConnectionId, const Value&> onMessage;
    /// A player has come online, or gone offline; sent within a transaction, and only ever in turns for a player, even
    /// across a restart.
    SignalAny<int, bool> onPresenceChanged;
    /// A connection has been taken for a player's, by a login or by a call in the player's session.
    Signal1<ConnectionId> onAttached;

    /// Sends an event once the transaction has committed. A player who has lost the connection recovers it later;
    /// one who has not logged in misses it.
    void push(int uid, std::string event, Value payload = Value::object());
    bool isOnline(int uid) const;
    /// Whether the player's latest word to others was that it came online. Within a transaction that failed the
    /// connection stays while the word is taken back, so this, not isOnline(), is what others have been told.
    bool isShownOnline(int uid) const;
    std::vector<int> onlinePlayers() const;
    /// The latest events of the player's run, as they were sent.
    Value recentEvents(int uid) const;

    /// A new run of the client: its events count from 0, and an older run is told that it has been replaced.
    void open(int uid, ConnectionId connection);
    /// The client has reached the point from which it hears events. Until then they wait, or it would drop them.
    void markListening(int uid);
    /// The player's events go to this connection from now on.
    void attach(int uid, ConnectionId connection);
    void detach(ConnectionId connection);
    /// For a server that has just started: those shown online lost their connections with the process before, so
    /// they go offline, and come online again when they reconnect.
    void dropPresenceOfEarlierRun();
    /// Whether a transaction that failed took back what it stored of a connection that went or of a run that came
    /// to listen, while both stay true.
    bool isUnsettled() const { return !_owedOffline.empty() || !_unsavedListening.empty(); }
    /// Within a transaction: stores that again, and says again that those players went offline.
    void settle();

    /// For Server::transact().
    void commit();
    void rollBack() { _uncommitted.clear(); }
    void deliver();

private:
    struct Event {
        int uid;
        std::string name;
        Value payload;
    };
    struct Session {
        ConnectionId connection = 0;
        bool isListening = false;
        int nextId = 0;
        std::deque<Event> waiting;
    };

    /// The player's session, with the numbering, the events and the listening of its run as the store has them if
    /// this server has not seen it yet.
    Session& sessionOf(int uid);
    void sayOffline(int uid);
    bool isSavedListening(int uid) const;
    void send(Session& session, const Event& event);

    Store& _store;
    std::map<int, Session> _sessions;
    std::vector<Event> _uncommitted;
    /// Those whose connection went within a transaction, until one has told the others so.
    std::set<int> _owedOffline;
    /// The runs that came to listen, until the store keeps it.
    std::set<int> _unsavedListening;
};

} // namespace mq::server
