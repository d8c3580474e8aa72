#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace mq::battle {

class FieldTable;

/// What every battle command carries. The same record is a request, the server's relay of it, an input of a replay
/// and an entry of the command queue; once a world has received it, nothing may change it.
class BaseCommand {
public:
    /// The sender's running number, from one counter for the whole process.
    double localId;
    /// The kind: one of CommandFactory's constants. It decides the class, so only the constructor sets it.
    int action;
    /// The server fills these three: world time, the number within the battle, and the sender's player id.
    double timeStamp = 0;
    double id = 0;
    std::string pid;

    virtual ~BaseCommand() = default;

    /// The same as CommandFactory::parse(), for the records that hold commands.
    static Ref<BaseCommand> createFor(const Value& record);

    /// Takes the other command's numbers, time and sender.
    void stampAs(const BaseCommand& other);

    void parse(const Value& record);
    Value toJSON() const;
    virtual void describe(FieldTable& table);

protected:
    explicit BaseCommand(int kind);
    BaseCommand(const BaseCommand&) = default;
    BaseCommand& operator=(const BaseCommand&) = default;
};

using CommandList = std::vector<Ref<BaseCommand>>;

} // namespace mq::battle
