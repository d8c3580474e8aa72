/*
 * Names the fields of the log's records for a FieldTable, one key to a member, and gives the
 * variant payload of an ability event its own codec. That payload carries no tag: reading picks
 * the alternative from the form of the value alone.
 */
#include "game/logicServer/log/LogRecords.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

template <> struct Codec<PlayerAbilityEvent::Data> {
    static void read(const Value& value, PlayerAbilityEvent::Data& data)
    {
        // The boolean test must come before the numeric fallback, or `true` would be turned into a
        // number. So an array becomes a unit list, `true` stays a bool, and 0 becomes a double.
        if (value.isArray())
            data = readAs<UnitList>(value);
        else if (value.isBool())
            data = value.truthy();
        else
            data = value.toNumber();
    }
    static Value write(const PlayerAbilityEvent::Data& data)
    {
        // Each alternative is written by the codec of its own type, without a mark of which one it
        // was.
        return std::visit([]<class T>(const T& held) { return Codec<T>::write(held); }, data);
    }
};

void ProjectileLaunchData::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("id", id);
    table("unitLibId", unitLibId);
    table("fromX", fromX);
    table("fromY", fromY);
    table("toX", toX);
    table("toY", toY);
    table("launchedAt", launchedAt);
}

void ProjectileHitData::describe(FieldTable& table)
{
    table("id", id);
    table("x", x);
    table("y", y);
    table("timeStamp", timeStamp);
}

void SplashEvent::describe(FieldTable& table)
{
    table("id", id);
    table("x", x);
    table("y", y);
    table("radius", radius);
    table("damage", damage);
    table("owner", owner);
    table("timeStamp", timeStamp);
}

void DeployEvent::describe(FieldTable& table)
{
    table("id", id);
    table("x", x);
    table("y", y);
    table("owner", owner);
    table("libId", libId);
    table("cardID", cardID);
    table("timeStamp", timeStamp);
    table("deployed", deployed);
}

void PlayerAbilityEvent::describe(FieldTable& table)
{
    table("id", id);
    table("playerId", playerId);
    table("abilityId", abilityId);
    // The key here is "stamp", where the other events use "timeStamp".
    table("stamp", stamp);
    table("data", data);
    table("started", started);
}

void ClientEvent::describe(FieldTable& table)
{
    table("id", id);
    table("type", type);
    table("timeStamp", timeStamp);
}

} // namespace mq::battle
