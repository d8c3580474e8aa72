/*
 * Turns AMF3 bytes into a Value tree by recursive descent: readValue() takes a marker byte and
 * picks the reader for its type, and containers call it again for their contents. Strings,
 * referable values and traits each fill a table in the order in which the data introduces them,
 * because later references name them by index. Decoded size and nesting depth are charged as
 * reading goes on, and again for each repeat, so that a short input cannot expand without limit.
 */
#include "platform/codec/Amf3.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <deque>

namespace mq::codec {

namespace {

class Amf3Reader {
public:
    explicit Amf3Reader(ByteView bytes) : _rest(bytes) {}

    Value readValue()
    {
        grow(VALUE_WEIGHT);
        switch (const auto marker = static_cast<Amf3Marker>(readByte())) {
        case Amf3Marker::Undefined:
            return {};
        case Amf3Marker::Null:
            return nullptr;
        case Amf3Marker::False:
            return false;
        case Amf3Marker::True:
            return true;
        case Amf3Marker::Integer:
            // The 29-bit number is signed: the left shift puts its sign bit at the top of 32 bits,
            // and the signed shift back spreads it. 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8,
            // and then -1.
            return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case Amf3Marker::Double:
            return readDouble();
        case Amf3Marker::String:
            return readString();
        case Amf3Marker::XmlDocument:
        case Amf3Marker::Xml:
            return readReferable(&Amf3Reader::readXml);
        case Amf3Marker::Date:
            return readReferable(&Amf3Reader::readDate);
        case Amf3Marker::Array:
            return readReferable(&Amf3Reader::readArray);
        case Amf3Marker::Object:
            return readReferable(&Amf3Reader::readObject);
        case Amf3Marker::ByteArray:
            return readReferable(&Amf3Reader::readByteArray);
        default:
            throw CodecError(fmt::format("AMF3: unsupported type {}", static_cast<int>(marker)));
        }
    }

private:
    /// What one value counts towards the size limit, besides its text.
    static constexpr std::size_t VALUE_WEIGHT = 16;

    /// A reference repeats a whole subtree, so it counts with that subtree's size and height.
    struct Referable {
        Value value;
        std::size_t size = 0;
        // Levels in the subtree, its own included: 1 for an array of numbers, 2 for an array of
        // such arrays.
        int height = 0;
    };

    struct Traits {
        bool dynamic = false;
        std::vector<std::string_view> sealedKeys;
    };

    template <class Table> static auto& referenced(Table& table, std::uint32_t header)
    {
        if (header >> 1 >= table.size())
            throw CodecError("AMF3: reference out of range");
        return table[header >> 1];
    }

    void grow(std::size_t size)
    {
        _size += size;
        if (_size > MAX_DECODED_SIZE)
            throw CodecError("AMF3: the value is too large");
    }

    void reachDepth(int depth)
    {
        if (depth > MAX_VALUE_DEPTH)
            throw CodecError("AMF3: the value is nested too deeply");
        _deepest = std::max(_deepest, depth);
    }

    ByteView take(std::size_t count)
    {
        if (count > _rest.size())
            throw CodecError("AMF3: unexpected end of data");
        const ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint8_t readByte() { return take(1)[0]; }

    // Up to three bytes give seven bits each, their top bit saying that another follows; a fourth
    // gives all eight. 0x81 0x00 reads as 1 << 7 | 0 = 128.
    std::uint32_t readU29()
    {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | readByte();
    }

    double readDouble()
    {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : take(sizeof bits))
            bits = bits << 8 | byte;
        return std::bit_cast<double>(bits);
    }

    std::string_view readString()
    {
        const std::uint32_t header = readU29();
        const bool isInline = header & 1;
        const std::string_view text = isInline ? asText(take(header >> 1)) : referenced(_strings, header);
        // Empty strings take no index; entering one would shift the later references.
        if (isInline && !text.empty())
            _strings.push_back(text);
        grow(text.size());
        return text;
    }

    Value readReferable(Value (Amf3Reader::*readInline)(std::uint32_t))
    {
        const std::uint32_t header = readU29();
        if (!(header & 1))
            return repeat(referenced(_referables, header));

        // The slot is claimed before the contents are read, so that nested values get later
        // indices and a reference back to this one finds it still absent. It is kept as an index
        // because nested values may make the vector reallocate.
        const std::size_t index = _referables.size();
        const std::size_t sizeBefore = _size;
        // Starting from 0 measures this subtree alone; the last reachDepth() merges the outer mark
        // back in. For [[1]] the inner array has height 2 - 1 = 1 and the outer one 2 - 0 = 2.
        const int deepestBefore = std::exchange(_deepest, 0);
        _referables.emplace_back();
        reachDepth(++_depth);
        const Value value = (this->*readInline)(header >> 1);
        --_depth;
        _referables[index] = {value, _size - sizeBefore, _deepest - _depth};
        reachDepth(deepestBefore);
        return value;
    }

    Value repeat(const Referable& referable)
    {
        if (referable.value.isAbsent())
            throw CodecError("AMF3: a value contains itself");
        grow(referable.size);
        reachDepth(_depth + referable.height);
        return referable.value;
    }

    Value readXml(std::uint32_t length)
    {
        grow(length);
        return asText(take(length));
    }

    Value readDate(std::uint32_t) { return readDouble(); }

    Value readByteArray(std::uint32_t length)
    {
        // Each byte becomes a number and is charged as a whole value before the list is built.
        grow(length * VALUE_WEIGHT);
        return Value::arrayOf(take(length));
    }

    Value readArray(std::uint32_t length)
    {
        Value named = Value::object();
        readDynamicMembers(named);
        std::vector<Value> items;
        // Each item takes a byte at least, so a length that the data cannot hold reserves no more than the data.
        items.reserve(std::min<std::size_t>(length, _rest.size()));
        for (std::uint32_t i = 0; i < length; ++i)
            items.push_back(readValue());
        if (named.size() == 0)
            return Value::array(std::move(items));
        for (std::size_t i = 0; i < items.size(); ++i)
            named.set(std::to_string(i), items[i]);
        return named;
    }

    Value readObject(std::uint32_t header)
    {
        // The reference outlasts nested objects that add traits of their own, because a deque does
        // not move its elements when it grows at the end.
        const Traits& traits = readTraits(header);
        Value object = Value::object();
        for (const std::string_view key : traits.sealedKeys) {
            // Keys from referenced traits take no input here, so their text is charged for each
            // object.
            grow(key.size());
            object.set(key, readValue());
        }
        if (traits.dynamic)
            readDynamicMembers(object);
        return object;
    }

    // The object's own flag is already shifted out. Bit 0 now marks inline traits, bit 1
    // externalized ones, bit 2 dynamic members, and the rest counts sealed keys: 0x0B on the wire
    // arrives as 5, inline and dynamic without sealed keys.
    const Traits& readTraits(std::uint32_t header)
    {
        if (!(header & 1))
            return referenced(_traits, header);
        if (header & 2)
            throw CodecError("AMF3: externalized objects are not supported");
        readString(); // The class name means nothing to a Value.
        Traits traits{.dynamic = (header & 4) != 0};
        for (std::uint32_t i = 0; i < header >> 3; ++i) {
            grow(VALUE_WEIGHT);
            traits.sealedKeys.push_back(readString());
        }
        return _traits.emplace_back(std::move(traits));
    }

    void readDynamicMembers(Value& object)
    {
        for (std::string_view key = readString(); !key.empty(); key = readString())
            object.set(key, readValue());
    }

    ByteView _rest;
    std::vector<std::string_view> _strings;
    std::vector<Referable> _referables;
    std::deque<Traits> _traits;
    std::size_t _size = 0;
    int _depth = 0;
    int _deepest = 0;
};

} // namespace

Value readAmf3(ByteView bytes)
{
    return Amf3Reader(bytes).readValue();
}

} // namespace mq::codec
