/*
 * Holds the parts of ItemLibrary that do not depend on the item type: its errors and the check on
 * raw data.
 */
#include "game/logicServer/lib/ItemLibrary.h"

#include "platform/core/Error.h"

namespace mq::battle {

void throwUnknownItem(const std::string& libraryName, double id)
{
    throw Error("Unknown " + libraryName + " id=" + numberToString(id));
}

const std::vector<Value>& itemRecordsOf(const std::string& libraryName, const Value& raw)
{
    if (!raw.isArray())
        throw Error("The library \"" + libraryName + "\" is not a list");
    // A reference, so `raw` must stay alive while the caller walks the list.
    return raw.items();
}

} // namespace mq::battle
