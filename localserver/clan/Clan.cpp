/*
 * Converts a clan between its struct and its stored record. toRecord() starts from
 * settingsRecord(), which is also what members receive after a change of settings, so a field
 * added there is both stored and sent.
 */
#include "localserver/clan/Clan.h"

#include "localserver/model/Lists.h"

namespace mq::server {

Clan Clan::fromRecord(const Value& record)
{
    Clan clan{.id = record["id"].toInt(),
              .title = record["title"].toString(),
              .description = record["description"].toString(),
              .icon = record["icon"].toInt(),
              .isPrivate = record["private"].truthy(),
              .trophies = record["trophies"].toInt(),
              .rate = record["rate"].toInt()};
    // Each pair is a giver's uid and a count: [[7, 3]] gives donations[7] = 3.
    for (const Value& pair : record["donations"].items())
        clan.donations[pair[0].toInt()] = pair[1].toInt();
    return clan;
}

Value Clan::toRecord() const
{
    Value record = settingsRecord();
    record.set("id", id);
    record.set("title", title);
    record.set("rate", rate);
    record.set("donations", pairsOf(donations));
    return record;
}

Value Clan::settingsRecord() const
{
    return Value::object(
        {{"icon", icon}, {"description", description}, {"private", isPrivate}, {"region", 0}, {"trophies", trophies}});
}

} // namespace mq::server
