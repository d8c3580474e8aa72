#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"

namespace mq::gpu {

/// A small panel with the frame rate, the memory in use and the draw calls a frame.
class StatsDisplay : public Sprite {
private:
    void init() override;
    void startSample();
    void refresh();

    Ref<TextField> _figures;
    std::int64_t _sampleTime = 0;
    std::int64_t _sampleFrame = 0;
    std::int64_t _sampleDrawCalls = 0;
};

} // namespace mq::gpu
