// Finding, starting and playing a battle. The three families of names differ only in how the battle came about.

#include "localserver/methods/Methods.h"
#include "localserver/model/Roster.h"

#include <fmt/format.h>

namespace mq::server {

namespace {

/// Often enough for a search and for every step of a battle.
constexpr double TICK = 25;

void search(Call& call)
{
    // The call stays open: the matchmaker receives the means to answer it later, once tick() has
    // moved the search on.
    call.server.matchmaker.search(call.uid, call.defer());
}

// Needs no search: a simulated player chosen by the player's rate takes the second seat, and the
// start state is the answer to this very call.
Value preparePractice(Call& call)
{
    Server& server = call.server;
    const Account& player = call.player();
    const Seat partner = Seat::of(pickSimulatedPlayer(server.random, server.accounts, player.rate)).evenWith(player);
    return server.battles.prepare(BattleKind::Practice, {Seat::of(player), partner}, player.arenaId())
        ->match.initialState();
}

void start(Call& call)
{
    call.server.battles.markReady(call.uid);
}

void input(Call& call)
{
    call.server.battles.submit(call.uid, call.tree("input"), call.isAdministrator);
}

void leave(Call& call)
{
    call.server.battles.leave(call.uid);
}

void reportDesync(Call& call)
{
    call.server.log(fmt::format("Player {} reports a desync", call.uid));
}

void tick(Server& server)
{
    // The matchmaker goes first, so that a battle it sets up is updated in the same tick and not
    // 25 milliseconds later.
    server.matchmaker.update();
    server.battles.update();
}

} // namespace

void installBattleMethods(Server& server)
{
    server.repeat(TICK, tick);
    server.onLoginAnswer.addHandler({&server, [&server](const Account& account, Value& game) {
                                         // Lets a player who logs in again return to a battle that
                                         // is still running.
                                         game.set("battle", server.battles.resume(account));
                                     }});
    server.methods.insert({
        {"battle.search", {Access::Player, search}},
        {"battle.desync", {Access::Player, reportDesync}},
        {"practice.battle.prepare", {Access::Player, preparePractice}},
        {"practice.battle.exit", {Access::Player, leave}},
        {"pve.battle.exit", {Access::Player, leave}},
    });
    // Gives six names, from "battle.start" to "practice.battle.input". Leaving is registered above
    // for two families only, so there is no "battle.exit".
    for (const std::string family : {"battle", "pve.battle", "practice.battle"})
        server.methods.insert(
            {{family + ".start", {Access::Player, start}}, {family + ".input", {Access::Player, input}}});
}

} // namespace mq::server
