#pragma once

#include "platform/core/Json.h"

namespace mq::fuzz {

/// An answer with every kind of value, repeated texts and repeated shapes.
inline Value sampleMessage()
{
    return parseJson(R"({"requestId": 3, "system": {"time": 1893499200000}, "response": {"name": "Ада 🌙\n",
        "cards": [{"id": 5, "level": -1}, {"id": 6, "level": 2.5e-7}], "none": null, "flags": [true, false, [], {}]}})");
}

} // namespace mq::fuzz
