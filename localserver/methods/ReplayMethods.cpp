// The journal's battle list and the replay TV.

#include "localserver/battle/Replays.h"
#include "localserver/clan/Chat.h"
#include "localserver/methods/Methods.h"
#include "localserver/model/Lists.h"

#include <algorithm>

namespace mq::server {

namespace {

// Lists replays for the journal and the TV, hands out their recordings and counts their views.
// Both lists take the shared summary of a replay and mark it for the player who asks. Fetching a
// recording does not mark it as viewed: that is left to a separate request, handled by view. A
// timer may stage exhibition battles to fill arenas that are short of replays.
constexpr std::size_t MAX_REMEMBERED_VIEWS = 200;
/// Exhibitions go on until every arena of the TV has this many replays.
constexpr std::size_t MIN_TV_REPLAYS = 3;
constexpr double EXHIBITION_PERIOD = 250;

bool hasViewed(const Account& account, int replayId)
{
    return std::ranges::count(account.viewedReplays, replayId) > 0;
}

Value summaryFor(const Call& call, int replayId)
{
    Value summary = replays::summary(call.server, replayId);
    // The mark belongs to the asking player, so it is set on the summary made for this answer.
    summary.set("isViewed", hasViewed(call.player(), replayId));
    return summary;
}

Value summariesFor(const Call& call, const std::vector<int>& replayIds)
{
    return listOf(replayIds, [&](int replayId) { return summaryFor(call, replayId); });
}

Value getJournal(Call& call)
{
    return summariesFor(call, call.player().journal);
}

Value getTv(Call& call)
{
    return listOf(call.server.content.arenas.usualLlist(), [&](const auto& arena) {
        return Value::object(
            {{"arenaId", arena->id}, {"replays", summariesFor(call, replays::onTv(call.server, arena->id))}});
    });
}

Value getFull(Call& call)
{
    const int replayId = call.params.getInt("replayId");
    Value replay = summaryFor(call, replayId);
    replay.set("result", replays::recording(call.server, replayId));
    // This counts a view of the chat message that may come with the request; the replay's own
    // count goes up in view.
    chat::countView(call.server, call.player().clan.id, call.params.getString("messageId", true));
    return replay;
}

void view(Call& call)
{
    const int replayId = call.params.getInt("id");
    // A repeated view raises neither the replay's count nor the achievement's, as long as the
    // replay is among the remembered ones.
    if (hasViewed(call.player(), replayId))
        return;
    replays::countView(call.server, replayId);
    pushKeepingLast(call.editPlayer().viewedReplays, replayId, MAX_REMEMBERED_VIEWS);
    countAction(call.server, call.editPlayer(), "replayView");
}

/// One battle at a time, so that nobody waits for it.
void fillTv(Server& server)
{
    // The limit on replays per arena may be lower than three. With a limit of 2, waiting for a
    // third replay would keep the exhibitions going without end.
    const std::size_t wanted = std::min<std::size_t>(MIN_TV_REPLAYS, server.content.control.maxReplaysOnArena);
    for (const auto& arena : server.content.arenas.usualLlist()) {
        // The first arena that is short ends the pass. The next one starts from the top again, so
        // arenas fill up in the order of the list.
        if (replays::onTv(server, arena->id).size() < wanted)
            return replays::stageExhibition(server, arena->id);
    }
}

} // namespace

void installReplayMethods(Server& server)
{
    // Without this option no timer runs, and the TV shows just what replays it has from elsewhere.
    if (server.options.stagesExhibitions)
        server.repeat(EXHIBITION_PERIOD, fillTv);
    server.methods.insert({
        {"replay.get.usersList", {Access::Player, getJournal}},
        {"replay.get.topList", {Access::Player, getTv}},
        {"replay.get.full", {Access::Player, getFull}},
        {"replay.view", {Access::Player, view}},
    });
}

} // namespace mq::server
