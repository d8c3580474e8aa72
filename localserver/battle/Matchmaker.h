#pragma once

#include "localserver/Call.h"
#include "localserver/battle/Battle.h"
#include "platform/runtime/Runtime.h"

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
        /// Answers the held request when its moment is over. A peer's timer, so that a game on virtual time that
        /// waits for the answer lets that time run instead of waiting for it in real time.
        runtime::TimerId release = 0;
        double firstAsked = 0;
        double lastAsked = 0;
    };

    void hold(int uid, Search& search, const Call::Reply& reply);
    /// Gives a held request its empty answer.
    void release(int uid);
    static void answer(Search& search, const Value& response);
    void begin(Seats seats);
    void settle(Battle& battle);
    void reward(Battle& battle, std::size_t side);

    Server& _server;
    std::map<int, Search> _searches;
};

} // namespace mq::server
