#pragma once

#include "platform/core/Ref.h"

#include <string_view>

/// Which animation draws which unit kind, and from which files and armatures. Only AssetsByUnit calls these; they give
/// nothing for a kind without an animation, and let AssetNotReady through.
namespace mq::game {

class BaseProjectileAnimation;
class BaseUnitAnimation;

Ref<BaseUnitAnimation> buildUnitAnimation(int unitLibId, std::string_view color);
Ref<BaseProjectileAnimation> buildProjectileAnimation(int sourceUnitLibId, std::string_view color);

} // namespace mq::game
