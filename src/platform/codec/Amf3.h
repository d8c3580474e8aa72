#pragma once

#include "platform/codec/CodecError.h"
#include "platform/core/Bytes.h"
#include "platform/core/Value.h"

/// AMF3, the binary form of the server's answers.
namespace mq::codec {

enum class Amf3Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
};

/// Reads the first value of the bytes. A date becomes its milliseconds, XML its text, a byte array a list of numbers,
/// and an array with named members an object. Throws CodecError for malformed input, and for references that would
/// make the tree cyclic, too deep or absurdly large.
Value readAmf3(ByteView bytes);

/// Objects are written as anonymous and dynamic. Repeated strings and shared containers become references.
Bytes writeAmf3(const Value& value);

} // namespace mq::codec
