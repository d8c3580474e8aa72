/*
 * Fills one archive record from the fields of its data.
 */
#include "game/lib/FileLibrary.h"

namespace mq::game {

void FileLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    name = data.getString("name");
    fileName = data.getString("file");
}

} // namespace mq::game
