/*
 * Splits the text first into items at the dots, then each item into key, type and value at the
 * underscores.
 */
#include "game/module/RequestArguments.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace mq::game {

std::optional<Value> parseRequestArguments(std::string_view text)
{
    Value params = Value::object();
    for (const std::string& item : split(text, ".")) {
        // Parts after the third are dropped.
        const std::vector<std::string> parts = split(item, "_");
        // In "a_int_1.b_int" the second item has two parts, so the whole result is absent although
        // "a" was read.
        if (parts.size() < 3)
            return std::nullopt;
        const std::string& key = parts[0];
        const std::string& type = parts[1];
        if (type == "int")
            params.set(key, trunc32(parseInt(parts[2])));
        else if (type == "string")
            params.set(key, parts[2]);
        else
            return std::nullopt;
    }
    return params;
}

} // namespace mq::game
