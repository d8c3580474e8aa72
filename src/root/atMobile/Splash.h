#pragma once

#include "platform/vector/Sprite.h"

namespace mq::app {

/// Covers the start for two seconds and until the application has initialised, whichever is later. An uncaught error
/// takes it away at once.
class Splash final : public vec::Sprite {
public:
    void addSplash();
    void tryRemoveAfterAppInit();

private:
    void init() override;
    void onTimeDone();
    void onUncaughtError();
    void removeIfDue();

    bool _timeDone = false;
    bool _preloadAdded = false;
    bool _onError = false;
};

} // namespace mq::app
