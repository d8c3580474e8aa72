#pragma once

#include "platform/core/Value.h"

namespace mq::game {

/// A named list of states in a sync report. The top pack holds the commands, and the three others as its states.
struct SyncDebugPack {
    static constexpr const char* SERVER = "server";
    static constexpr const char* SAVED_CLIENT = "saved";
    static constexpr const char* RECALCULATED_CLIENT = "recalculated";

    static SyncDebugPack parse(const Value& record)
    {
        return {record["name"].toString(), record["origin"], record["byteArrayStates"].truthy(), record["inputs"],
                record["states"]};
    }

    Value toValue() const
    {
        return Value::object({{"name", name},
                              {"origin", origin},
                              {"byteArrayStates", byteArrayStates},
                              {"inputs", inputs},
                              {"states", states}});
    }

    std::string name;
    /// These two belong to the format, but no report sets them.
    Value origin = nullptr;
    bool byteArrayStates = false;
    Value inputs = nullptr;
    Value states = Value::array();
};

} // namespace mq::game
