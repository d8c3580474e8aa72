#include "game/screens/battle/animations/AnimationTables.h"

namespace mq::game {

Ref<BaseUnitAnimation> buildUnitAnimation(int, std::string_view)
{
    return nullptr;
}

Ref<BaseProjectileAnimation> buildProjectileAnimation(int, std::string_view)
{
    return nullptr;
}

} // namespace mq::game
