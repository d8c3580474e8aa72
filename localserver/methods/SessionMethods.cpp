// The start of a client's run, the upkeep of its connection, and its reports about itself.

#include "localserver/methods/Methods.h"

#include <fmt/format.h>

namespace mq::server {

namespace {

/// For requests that only want to be answered.
void acknowledge(Call&) {}

Value libraries(Call& call)
{
    return call.server.content.select(call.tree("filter"));
}

Value authorize(Call& call)
{
    Server& server = call.server;
    const Account* known = server.accounts.findByPid(call.pid);
    Account& account = known ? server.accounts.edit(known->uid) : server.accounts.add(call.pid);
    account.pid = call.pid;
    ++account.sessionCount;
    server.sessions.open(account.uid, call.connection);
    server.onLogin.send(account);

    Value game = account.toRecord();
    game.remove("server");
    server.onLoginAnswer.send(account, game);
    server.log(
        fmt::format("Player {} logged in with the id {}", account.uid, call.pid.substr(Api::PLATFORM_PREFIX.size())));
    return Value::object({{"user", Value::object({{"platformId", account.pid},
                                                  {"platform", Value::object({{"isAppUser", true}})},
                                                  {"type", call.isAdministrator ? "admin" : "user"},
                                                  {"sessionCount", account.sessionCount},
                                                  {"ssig", server.api.signSession(account)},
                                                  {"game", game}})}});
}

/// A client that has reconnected may have lost answers: it takes its state up again from this, the login's `game`
/// branch as far as reading it changes nothing, and shows the latest chest or gold pack when it lost that answer.
Value reconnect(Call& call)
{
    const Account& account = call.server.accounts.get(call.uid);
    Value game = account.toRecord();
    game.remove("server");
    game.set("battle", call.server.battles.recordOf(account));
    Value answer = Value::object({{"game", game}});
    if (account.lastDrop.hasValue())
        answer.set("lastDrop", account.lastDrop);
    return answer;
}

Value recentEvents(Call& call)
{
    return call.server.sessions.recentEvents(call.uid);
}

/// Asked for after a time-out. No request is ever left pending here, a search's brief wait aside.
Value pendingRequests(Call&)
{
    return Value::object({{"requests", Value::array()}});
}

void logReport(Call& call)
{
    const Value error = call.tree("doc")["flash"]["error"];
    if (error.hasValue())
        call.server.log(
            fmt::format("{} reports {}: {}", call.pid, error["code"].toString(), error["message"].toString()));
}

} // namespace

void installSessionMethods(Server& server)
{
    server.methods.insert({
        {"ping", {Access::Device, acknowledge}},
        {"alive", {Access::Device, acknowledge}},
        {"lib", {Access::Device, libraries}},
        {"authorize", {Access::Device, authorize}},
        {"session", {Access::Player, acknowledge}},
        {"reconnect", {Access::Player, reconnect}},
        {"user.events.get", {Access::Player, recentEvents}},
        {"dumpRequests", {Access::Device, pendingRequests}},
        {"log", {Access::Device, logReport}},
        {"log.apiGeneration", {Access::Device, acknowledge}},
        {"log.clientLoadTime", {Access::Device, acknowledge}},
    });
}

} // namespace mq::server
