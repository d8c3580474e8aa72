#pragma once

#include "platform/gpu/BitmapData.h"

/// The scene that every contender draws: small sprites of one atlas, each drifting along its own line.
namespace mq::bench {

inline constexpr int WINDOW_WIDTH = 575;
inline constexpr int WINDOW_HEIGHT = 1024;
inline constexpr int SPRITE_COUNT = 10000;
inline constexpr int SPRITE_SIZE = 8;
inline constexpr int ATLAS_SIZE = 128;

inline Point spritePosition(int sprite, int frame)
{
    return {(sprite * 37 + frame) % (WINDOW_WIDTH - SPRITE_SIZE) + 0.25,
            (sprite * 101 + frame * 2) % (WINDOW_HEIGHT - SPRITE_SIZE) + 0.25};
}

inline Rectangle spriteRegion(int sprite)
{
    constexpr int PER_ROW = ATLAS_SIZE / SPRITE_SIZE;
    return {static_cast<double>(sprite % PER_ROW * SPRITE_SIZE),
            static_cast<double>(sprite / PER_ROW % PER_ROW * SPRITE_SIZE), SPRITE_SIZE, SPRITE_SIZE};
}

inline gpu::BitmapData atlasPixels()
{
    return {ATLAS_SIZE, ATLAS_SIZE, 0xC04080FF};
}

/// One way of drawing the swarm. A frame ends when its pixels are there.
class Contender {
public:
    virtual ~Contender() = default;
    virtual void drawFrame(int frame) = 0;
};

} // namespace mq::bench
