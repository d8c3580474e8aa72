#pragma once

#include "platform/core/Handler.h"

namespace mq::game {

/// One of the game's modes: the menus, a battle, the tutorial battle or a replay. Exactly one is current.
///
/// A switch calls beforeDeactivate() of the old mode and prepare() of the new one; once that has called back,
/// deactivate() of the old and activate() of the new.
class IModeManager {
public:
    virtual ~IModeManager() = default;

    virtual void onResize(double /*width*/, double /*height*/) {}
    /// Loads what the mode needs, and calls back exactly once.
    virtual void prepare(const Handler<>& callback) = 0;
    virtual void activate() = 0;
    /// Releases whatever the mode has registered.
    virtual void deactivate() = 0;
    /// The game manager never calls it: a mode that needs frames joins the ticker itself.
    virtual void update(int /*milliseconds*/) {}
    virtual void beforeDeactivate() {}
};

} // namespace mq::game
