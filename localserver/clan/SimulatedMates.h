#pragma once

namespace mq::server {

class Server;

/// Founds the clans of content/clans.json with simulated players, unless the store has clans already.
void addSimulatedClans(Server& server);

/// One turn of the simulated players in every clan, so that a lone player can try everything: they apply, admit,
/// talk, ask for cards and give them, and offer and accept friendly battles. Both need a transaction.
void playSimulatedMates(Server& server);

/// Milliseconds between two turns.
inline constexpr double SIMULATED_MATES_PERIOD = 2000;

} // namespace mq::server
