#include "game/lib/NewsLibrary.h"

namespace mq::game {

void NewsLibItem::load(const DataProxy& data)
{
    id = data.getInt("id", true);
    name = data.getString("name", true);
    creation = data.getNumber("dateStart", true);
    dateEnd = data.getNumber("dateEnd", true);
    title = data.getString("title", true);
    message = data.getString("text", true);
    url = data.getString("url", true);
}

} // namespace mq::game
