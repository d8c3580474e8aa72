#pragma once

#include "platform/core/Value.h"

/// Small operations on the records that travel to and from the server.
namespace mq::sapi {

inline std::string textOrEmpty(const Value& value)
{
    return value.hasValue() ? value.toString() : std::string();
}

/// A new object with the members of `base` and then those of `additions`, which replace members of the same name.
inline Value merged(const Value& base, const Value& additions)
{
    Value result = Value::object();
    for (const Value* source : {&base, &additions})
        for (const auto& [key, value] : source->members())
            result.set(key, value);
    return result;
}

} // namespace mq::sapi
