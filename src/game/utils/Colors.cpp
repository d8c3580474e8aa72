/*
 * Picks a random palette entry by indexing `list` through RandomUtil.
 */
#include "game/utils/Colors.h"

#include "util/RandomUtil.h"

namespace mq::game::Colors {

std::uint32_t random()
{
    return list[RandomUtil::getInt(static_cast<int>(list.size()))];
}

} // namespace mq::game::Colors
