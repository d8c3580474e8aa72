#pragma once

#include <string>

namespace mq::game {

/// What the player's model shows on screen by itself. The root view provides it in `GameSYS::playerFeedback`.
class IPlayerFeedback {
public:
    virtual ~IPlayerFeedback() = default;

    /// The counted input block.
    virtual void block(const std::string& reason) = 0;
    virtual void unBlock(const std::string& reason) = 0;
    /// A short message in the middle of the screen, as plain text.
    virtual void showMessage(const std::string& text) = 0;
    virtual void showGoldReward(int amount) = 0;
};

} // namespace mq::game
