#pragma once

#include "localserver/battle/Battle.h"

namespace mq::server {

class Server;

/// The live battles: starts each when its players have loaded it, steps it by the clock, relays and ends it.
/// Everything here needs a transaction.
class Battles : public Object {
public:
    /// The refusal of a battle request from a player whom this server knows in no battle.
    static constexpr const char* NOT_IN_BATTLE = "BattleError.NotInBattle";

    explicit Battles(Server& server) : _server(server) {}

    /// Its players leave whatever battle they were in. Hand them `match.initialState()`.
    Ref<Battle> prepare(BattleKind kind, Seats seats, int arenaId);
    /// Between two accounts, of which either may be simulated; it goes into both journals and changes no rating.
    Ref<Battle> prepareFriendly(int firstUid, int secondUid, int arenaId);

    void markReady(int uid);
    /// Takes a player's command, or refuses it.
    void submit(int uid, const Value& record, bool isAdministrator);
    /// A rated or friendly battle that has begun goes on without the player; any other is cancelled.
    void leave(int uid);
    /// The "battle" branch of a login answer: the running battle, if the new client can take it up.
    Value resume(const Account& account);
    /// The same branch for a client that has only reconnected, which may still be loading its battle: nothing leaves.
    Value recordOf(const Account& account) const;
    void update();

    /// The player's battle, which stays theirs after its end until they leave it; or none.
    Ref<Battle> latestOf(int uid) const;
    /// One of those, by its sorted player ids joined with "_"; or none.
    Ref<Battle> findByKey(std::string_view key) const;

private:
    void start(Battle& battle);
    void step(Battle& battle);
    void end(Battle& battle);
    void cancel(Battle& battle, std::string_view reason);
    void tell(const Battle& battle, std::size_t side, const char* event, const Value& payload = Value::object());
    void tellBoth(const Battle& battle, const char* event, const Value& payload = Value::object());

    Server& _server;
    std::vector<Ref<Battle>> _live;
    std::map<int, Ref<Battle>> _byPlayer;
};

} // namespace mq::server
