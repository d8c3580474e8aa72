/*
 * Holds the numbering, stamping and shared fields of all commands, while reading and writing go
 * through FieldTable with the fields that describe() names.
 */
#include "game/logicServer/commands/BaseCommand.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/commands/CommandFactory.h"

namespace mq::battle {

namespace {

// Every constructed command takes a number, including one made only to be filled from a record or
// stamped from another.
double nextLocalId = 0;

} // namespace

BaseCommand::BaseCommand(int kind) : localId(nextLocalId++), action(kind) {}

Ref<BaseCommand> BaseCommand::createFor(const Value& record)
{
    return CommandFactory::parse(record);
}

// Leaves the action alone, since it has to keep matching the object's class.
void BaseCommand::stampAs(const BaseCommand& other)
{
    localId = other.localId;
    timeStamp = other.timeStamp;
    id = other.id;
    pid = other.pid;
}

void BaseCommand::parse(const Value& record)
{
    FieldTable::read(record, *this);
}

Value BaseCommand::toJSON() const
{
    return FieldTable::write(*this);
}

void BaseCommand::describe(FieldTable& table)
{
    table("localId", localId);
    // Output only: the class was chosen from the action before the fields are read, so a record
    // cannot change it afterwards.
    table.output("action", action);
    table("timeStamp", timeStamp);
    table("id", id);
    table("pid", pid);
}

} // namespace mq::battle
