#pragma once

#include "localserver/Call.h"
#include "localserver/battle/Battle.h"

namespace mq::server {

/// Pairs the players who search at the same time, gives a lone one a bot, and settles their rated battles.
///
/// The client asks again at once after an empty answer, and has no request that ends a search: it just stops asking.
/// So each request is held for a moment, and only a player whose request is being held gets a battle.
class Matchmaker : public Object {
public:
    explicit Matchmaker(Server& server) : _server(server) {}

    void search(int uid, const Call::Reply& reply);
    void update();

private:
    struct Search {
        /// Empty between two requests.
        Call::Reply reply;
        double firstAsked = 0;
        double lastAsked = 0;
    };

    void begin(Seats seats);
    void settle(Battle& battle);
    void reward(Battle& battle, std::size_t side);

    Server& _server;
    std::map<int, Search> _searches;
};

} // namespace mq::server
