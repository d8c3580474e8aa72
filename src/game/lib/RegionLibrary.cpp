#include "game/lib/RegionLibrary.h"

namespace mq::game {

void RegionLibItem::load(const DataProxy& data)
{
    id = data.getInt("id", true);
    title = data.getString("title", true);
}

} // namespace mq::game
