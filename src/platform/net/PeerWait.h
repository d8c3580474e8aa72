#pragma once

#include "platform/runtime/Runtime.h"

#include <chrono>
#include <optional>

namespace mq::net {

/// Keeps virtual time still while a peer is expected to act. A peer that stays silent is given up on after some real
/// time, so that the game's own time-outs get their turn. Does nothing on the real clock.
class PeerWait : public Object {
public:
    /// Tests of silent peers shorten this.
    static inline std::chrono::milliseconds patience{4000};

    /// Begins the wait, or begins it anew.
    void begin();
    void end();

private:
    void checkPatience();

    std::optional<runtime::IoInFlight> _inFlight;
    std::chrono::steady_clock::time_point _deadline;
    int _pollsLeft = 0;
};

} // namespace mq::net
