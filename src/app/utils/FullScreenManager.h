/*
 * Puts switching between window and full screen behind an interface, with an implementation that
 * forwards to the stage.
 */
#pragma once

#include "platform/runtime/Stage.h"

namespace mq::app {

/// Switches between the window and the full screen (`AppSYS::fullScreenManager`). The keyboard works in both.
class IFullScreenManager {
public:
    virtual ~IFullScreenManager() = default;

    virtual bool fullScreenModeIsActive() const = 0;
    virtual void setFullScreenMode() = 0;
    virtual void setNormalMode() = 0;
    virtual void toggleFullScreenMode() = 0;
};

// Keeps no flag of its own: the mode is read from the stage at each call, so a toggle starts from
// the present mode even if something else has changed it.
class FullScreenManager final : public IFullScreenManager {
public:
    bool fullScreenModeIsActive() const override { return runtime::Stage::instance().isFullScreen(); }
    void setFullScreenMode() override { runtime::Stage::instance().setFullScreen(true); }
    void setNormalMode() override { runtime::Stage::instance().setFullScreen(false); }
    void toggleFullScreenMode() override { runtime::Stage::instance().setFullScreen(!fullScreenModeIsActive()); }
};

} // namespace mq::app
