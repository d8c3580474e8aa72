/*
 * Writes a Value tree as AMF3 in one depth-first pass that appends to a single buffer. Strings and
 * containers are numbered as they are first written, in the order in which the reader fills its
 * tables, and a repeat becomes its number. A writer serves one write() call, since its tables
 * describe the buffer that the call gives away.
 */
#include "platform/codec/Amf3.h"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace mq::codec {

namespace {

class Amf3Writer {
public:
    Bytes write(const Value& value)
    {
        writeValue(value, 1);
        return std::move(_bytes);
    }

private:
    static constexpr int INTEGER_LIMIT = 1 << 28;
    static constexpr std::uint32_t U29_MASK = (1u << 29) - 1;
    // Low bits first: inline object, inline traits, not externalized, dynamic; the sealed key
    // count above them is 0.
    static constexpr std::uint8_t INLINE_DYNAMIC_TRAITS = 0x0B;
    // An inline object whose traits are a reference to index 0, the one entry that this writer
    // makes.
    static constexpr std::uint8_t FIRST_TRAITS_REFERENCE = 0x01;

    void writeValue(const Value& value, int depth)
    {
        switch (value.kind()) {
        case Value::Kind::Absent:
            return writeMarker(Amf3Marker::Undefined);
        case Value::Kind::Null:
            return writeMarker(Amf3Marker::Null);
        case Value::Kind::Bool:
            return writeMarker(value.truthy() ? Amf3Marker::True : Amf3Marker::False);
        case Value::Kind::Number:
            return writeNumber(value.toNumber());
        case Value::Kind::String:
            writeMarker(Amf3Marker::String);
            return writeString(value.toString());
        case Value::Kind::Array:
        case Value::Kind::Object:
            return writeContainer(value, depth);
        }
    }

    void writeMarker(Amf3Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }
    void writeByte(std::uint64_t bits) { _bytes.push_back(static_cast<std::uint8_t>(bits)); }

    void writeU29(std::size_t number)
    {
        if (number > U29_MASK)
            throw CodecError("AMF3: the value is too large");
        // Only the four-byte form has eight bits in its last byte.
        const bool isLong = number >= 1 << 21;
        // The long form keeps leading zero groups, since its eight-bit last byte must come fourth:
        // 1 << 21 gives 80 C0 80 00, while 128 gives 81 00. Bits of higher groups that spill into
        // a byte are covered by 0x80 or cut off by writeByte().
        const std::size_t high = number >> (isLong ? 8 : 7);
        for (const int shift : {14, 7, 0})
            if (isLong || high >> shift)
                writeByte(high >> shift | 0x80);
        writeByte(isLong ? number : number & 0x7F);
    }

    void writeNumber(double number)
    {
        // An integer would lose the sign of -0.0. NaN and the infinities fail the range test below
        // and are written as doubles too.
        const bool isNegativeZero = number == 0 && std::signbit(number);
        if (number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number) && !isNegativeZero) {
            writeMarker(Amf3Marker::Integer);
            return writeU29(static_cast<std::uint32_t>(static_cast<int>(number)) & U29_MASK);
        }
        writeMarker(Amf3Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    // A new key gets the table's size before insertion as its index, and nothing is written: on
    // false the caller must write the inline form.
    template <class Key> bool writeReference(std::unordered_map<Key, std::size_t>& table, const Key& key)
    {
        const auto [entry, isNew] = table.try_emplace(key, table.size());
        if (!isNew)
            writeU29(entry->second << 1);
        return !isNew;
    }

    void writeString(const std::string& text)
    {
        if (!text.empty() && writeReference(_strings, text))
            return;
        writeU29(text.size() << 1 | 1);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    void writeContainer(const Value& value, int depth)
    {
        if (depth > MAX_VALUE_DEPTH)
            throw CodecError("AMF3: the value is nested too deeply");
        writeMarker(value.isArray() ? Amf3Marker::Array : Amf3Marker::Object);
        // The container is entered before its contents, as the reader claims its slot, so the
        // indices agree.
        if (writeReference(_containers, value.identity()))
            return;
        value.isArray() ? writeItems(value, depth) : writeMembers(value, depth);
    }

    void writeItems(const Value& array, int depth)
    {
        writeU29(array.size() << 1 | 1);
        // The empty key ends the named part at once. [5] is written as 09 03 01 04 05.
        writeString("");
        for (const Value& item : array.items())
            writeValue(item, depth + 1);
    }

    void writeMembers(const Value& object, int depth)
    {
        // The flag is raised before the members are written, so an object nested in the first one
        // already refers to its traits.
        if (std::exchange(_traitsWritten, true)) {
            writeByte(FIRST_TRAITS_REFERENCE);
        } else {
            writeByte(INLINE_DYNAMIC_TRAITS);
            writeString("");
        }
        for (const auto& [key, value] : object.members()) {
            // The reader would take an empty key for the end of the members.
            if (key.empty())
                throw CodecError("AMF3: a key cannot be empty");
            writeString(key);
            writeValue(value, depth + 1);
        }
        writeString("");
    }

    Bytes _bytes;
    std::unordered_map<std::string, std::size_t> _strings;
    std::unordered_map<const void*, std::size_t> _containers;
    bool _traitsWritten = false;
};

} // namespace

Bytes writeAmf3(const Value& value)
{
    return Amf3Writer().write(value);
}

} // namespace mq::codec
