/*
 * Fills one reward record, whose drop is a single promise, not a list.
 */
#include "game/lib/HackLibrary.h"

namespace mq::game {

void HackLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    drop = DropFactory::parsePromise(data.getValue("drop"));
}

} // namespace mq::game
