#include "game/utils/Colors.h"

#include "util/RandomUtil.h"

namespace mq::game::Colors {

std::uint32_t random()
{
    return RandomUtil::getItem(list).value();
}

} // namespace mq::game::Colors
