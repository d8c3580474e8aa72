#pragma once

#include "platform/core/Handler.h"

#include <cstdint>
#include <optional>

namespace mq::sapi {

/// Calls its handler once when the pointer has not moved sideways for the idle time of SAPISettings.
class SAPIIdleManager {
public:
    explicit SAPIIdleManager(Handler<> onIdle) : _onIdle(std::move(onIdle)) {}

    void onEnterFrame();

private:
    Handler<> _onIdle;
    int _pointerX = 0;
    /// Empty from the call of the handler until the pointer moves again.
    std::optional<std::int64_t> _activityStamp = 0;
};

} // namespace mq::sapi
