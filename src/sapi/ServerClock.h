#pragma once

#include <optional>

namespace mq::sapi {

/// The server's time as the player's countdowns see it. When an answer is behind it, it stands still until the server
/// has caught up.
class ServerClock {
public:
    /// Takes an answer's time, in seconds or milliseconds.
    void update(double serverTime);
    /// Until this is called, milliseconds() repeats its last reading.
    void markStale() { _reading.reset(); }
    double milliseconds();

private:
    double _base = 0;
    double _syncStamp = 0;
    double _penalty = 0;
    std::optional<double> _reading;
};

} // namespace mq::sapi
