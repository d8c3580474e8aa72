#pragma once

#include "platform/core/Value.h"

namespace mq::codec {

/// Percent-encodes everything but ASCII letters, digits and "-_.~".
std::string urlEncode(std::string_view text);
/// A plus is a blank; a percent sign without two hexadecimal digits stays as it is.
std::string urlDecode(std::string_view text);

/// "a=1&b=x%20y" from the members of an object; a member that is a list or an object travels as its JSON text.
std::string encodeForm(const Value& fields);
/// An object of texts; of several fields with one name the last holds.
Value decodeForm(std::string_view form);

} // namespace mq::codec
