/*
 * Builds the table of experience per level, ordered by amount and not by the order of the data.
 */
#include "game/lib/LevelLibrary.h"

#include <algorithm>

namespace mq::game {

void LevelLibrary::load(const DataProxy& data)
{
    // Entry 0 is a filler that shifts the records up by one. The sort below starts after it, so it
    // stays in front.
    _levels = {0};
    for (const DataProxy& record : data.getList())
        _levels.push_back(record.getInt("xp"));
    std::sort(_levels.begin() + 1, _levels.end());
}

} // namespace mq::game
