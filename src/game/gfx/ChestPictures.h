#pragma once

#include "platform/gpu/Texture.h"

#include <string>

namespace mq::game {

/// The still pictures of chests, by asset name, and of the market's goods. One that the art lacks is logged and gives
/// no texture, so that a new kind of chest cannot keep a screen from loading.
Ref<gpu::Texture> chestTexture(const std::string& chestAsset);
Ref<gpu::Texture> bigChestTexture(const std::string& chestAsset);
/// A market offer's picture, by the offer's `icon`.
Ref<gpu::Texture> marketTexture(const std::string& icon);

} // namespace mq::game
