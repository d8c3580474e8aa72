#pragma once

#include "game/windows/FramedWindow.h"

namespace mq::game {

/// Asks the player to rate the game, now or later. Only its two buttons close it.
class RateAppWindow final : public FramedWindow {
private:
    void init() override;
    void rate();
    void postpone();
    /// `timer` is the server time at which to ask again.
    void answer(double timer);
};

} // namespace mq::game
