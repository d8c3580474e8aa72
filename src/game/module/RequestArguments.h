#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string_view>

namespace mq::game {

/// The parameters of a request typed into the console as "key_type_value" items joined by ".", where the type is
/// "int" or "string": "id_int_5.name_string_Bo" gives {id: 5, name: "Bo"}. Absent when an item is malformed or of
/// another type, so that nothing half-read is sent. A value can hold neither "." nor "_".
std::optional<Value> parseRequestArguments(std::string_view text);

} // namespace mq::game
