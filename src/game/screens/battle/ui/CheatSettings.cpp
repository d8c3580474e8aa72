/*
 * Keeps one shared record of debug switches, filled from the local store at first use and written
 * back whole by save(), so callers change its fields and then call save().
 */
#include "game/screens/battle/ui/CheatSettings.h"

#include "platform/storage/LocalStore.h"

namespace mq::game {

namespace {

constexpr const char* SETTINGS_KEY = "settings";

} // namespace

CheatSettings& CheatSettings::getInstance()
{
    static CheatSettings settings = [] {
        CheatSettings read;
        read.read(storage::LocalStore(STORE_NAME).get(SETTINGS_KEY));
        return read;
    }();
    return settings;
}

void CheatSettings::save() const
{
    storage::LocalStore(STORE_NAME).set(SETTINGS_KEY, toJSON());
}

Value CheatSettings::toJSON() const
{
    return Value::object({{"selectMode", selectMode}, {"hud", hud}, {"lastEditedUnit", lastEditedUnit}});
}

bool CheatSettings::read(const Value& stored)
{
    // Order matters: {"hud": false, "x": 1, "selectMode": true} takes hud, stops at x and leaves
    // selectMode at its default.
    for (const Value::Member& member : stored.members()) {
        const Value& value = member.value;
        if (member.key == "selectMode" && value.isBool())
            selectMode = value.truthy();
        else if (member.key == "hud" && value.isBool())
            hud = value.truthy();
        else if (member.key == "lastEditedUnit" && value.isNumber())
            lastEditedUnit = value.toInt();
        else
            return false;
    }
    return true;
}

} // namespace mq::game
