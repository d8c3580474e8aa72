#pragma once

namespace mq::game {

/// Reports a new player's milestones to install attribution.
class IAttributionManager {
public:
    virtual ~IAttributionManager() = default;

    /// `id` is the tutorial item of the last step.
    virtual void setTutorComplete(int id) = 0;
    virtual void setWinBattle() = 0;
};

} // namespace mq::game
