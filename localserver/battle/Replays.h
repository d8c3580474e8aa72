#pragma once

#include "localserver/battle/Battle.h"

namespace mq::server {
class Server;
}

/// The stored battles. Ids count from 1 and travel as texts; an unknown one is refused.
namespace mq::server::replays {

/// Stores an ended battle, enters it into both players' journals, and gives its id.
int addToJournals(Server& server, const Battle& battle);
/// The oldest replay of the arena makes room.
void putOnTv(Server& server, int arenaId, int replayId);
/// Two simulated players of the arena fight a battle for its TV, at once and with nothing at stake.
void stageExhibition(Server& server, int arenaId);

/// Oldest first.
std::vector<int> onTv(const Server& server, int arenaId);
/// The record that lists show.
Value summary(const Server& server, int replayId);
/// See Match::recording().
Value recording(const Server& server, int replayId);
void countView(Server& server, int replayId);

} // namespace mq::server::replays
