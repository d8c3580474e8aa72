#pragma once

#include "platform/gpu/BitmapData.h"
#include "platform/gpu/Texture.h"

#include <vector>

namespace mq::test {

/// Level `level` of a GL texture whose picture is `width` by `height`, read back.
gpu::BitmapData levelOf(unsigned texture, int level, int width, int height);

/// The first `count` reduced copies of a GL texture, read back, or as many as there are: the last is a single pixel.
std::vector<gpu::BitmapData> reducedCopiesIn(unsigned texture, int width, int height,
                                             int count = gpu::RootTexture::LAST_REDUCED_LEVEL);

/// The half- and quarter-size copies of a picture as the driver reduces it, in a texture of the test's own: what a
/// reduction of the game's own must equal.
std::vector<gpu::BitmapData> driversReducedCopies(const gpu::BitmapData& picture);

} // namespace mq::test
