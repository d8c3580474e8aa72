/*
 * Fills a replay from a JSON record; commands keep the order of their records, as nothing sorts
 * them here.
 */
#include "game/model/ReplayData.h"

#include "game/logicServer/commands/CommandFactory.h"

namespace mq::game {

ReplayData& ReplayData::parse(const Value& json)
{
    parseInputs(json["inputs"]);
    initialState = json["initialState"];
    libs = battle::BattleLibs::parse(json["libs"]);
    return *this;
}

void ReplayData::parseInputs(const Value& records)
{
    // Reading again replaces the old commands.
    inputs.clear();
    for (const Value& record : records.items())
        inputs.push_back(battle::CommandFactory::parse(record));
}

} // namespace mq::game
