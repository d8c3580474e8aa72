#pragma once

#include "art/Picture.h"
#include "platform/skeletal/AssetFile.h"

namespace mq::builder {

/// Packs pictures into one atlas, whose regions are in the pictures' order. Pictures with equal pixels share them.
skeletal::AtlasData packAtlas(const std::vector<Picture>& pictures);

} // namespace mq::builder
