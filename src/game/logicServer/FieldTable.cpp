#include "game/logicServer/FieldTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace mq::battle {

namespace {

/// Spreads the bits of a word over the high ones, which choose the slot.
constexpr std::uint64_t KEY_HASH_FACTOR = 0x9E3779B97F4A7C15;

/// What a record's reading finds for a key that the object lacks.
constinit const Value NO_VALUE;

/// The bytes of a text from `begin` as one word of that type: loads of a fixed size, which take no call.
template <class Word> std::uint64_t wordAt(std::string_view text, std::size_t begin)
{
    Word word;
    std::memcpy(&word, text.data() + begin, sizeof(word));
    return word;
}

} // namespace

FieldTable::FieldTable(const Value& source) : _object(source), _isReading(true)
{
    if (!source.isObject())
        throw Error("Expected a record, got " + source.toString());
    fileKeys();
}

void FieldTable::fileKeys()
{
    const std::vector<Value::Member>& members = _object.members();
    if (members.size() > MAX_FILED_MEMBERS)
        return;
    _isFiled = true;
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::size_t slot = slotOf(members[i].key);
        while (_keySlots[slot] != 0)
            slot = (slot + 1) % KEY_SLOTS;
        _keySlots[slot] = static_cast<std::uint8_t>(i + 1);
    }
}

std::size_t FieldTable::slotOf(std::string_view key)
{
    // The first and the last few bytes, which tell apart the keys of a record, such as "moveTargetX" and
    // "moveTargetY", far more often than not; keys that share a slot are compared in full.
    const std::size_t size = key.size();
    std::uint64_t word = size;
    if (size >= sizeof(std::uint64_t))
        word ^= wordAt<std::uint64_t>(key, 0) ^ std::rotl(wordAt<std::uint64_t>(key, size - sizeof(std::uint64_t)), 29);
    else if (size >= sizeof(std::uint32_t))
        word ^= wordAt<std::uint32_t>(key, 0) ^ wordAt<std::uint32_t>(key, size - sizeof(std::uint32_t)) << 32;
    else if (size > 0)
        word ^= static_cast<std::uint64_t>(static_cast<unsigned char>(key[0])) << 8 ^
                static_cast<std::uint64_t>(static_cast<unsigned char>(key[size - 1])) << 16;
    return static_cast<std::size_t>((word * KEY_HASH_FACTOR) >> (64 - std::countr_zero(KEY_SLOTS)));
}

const Value& FieldTable::find(std::string_view key)
{
    if (!_isFiled) {
        _namedKeys.push_back(key);
        return _object[key];
    }
    const std::vector<Value::Member>& members = _object.members();
    for (std::size_t slot = slotOf(key); _keySlots[slot] != 0; slot = (slot + 1) % KEY_SLOTS) {
        const std::size_t position = _keySlots[slot] - 1u;
        if (members[position].key == key) {
            _named |= std::uint64_t{1} << position;
            return members[position].value;
        }
    }
    return NO_VALUE;
}

void FieldTable::factor(std::string_view key, double& field)
{
    input(key, [&](const Value& value) {
        if (const double number = value.toNumber(); number != 0 && !std::isnan(number))
            field = number;
    });
}

void FieldTable::output(std::string_view key, const Value& value)
{
    if (_isReading)
        find(key);
    else
        _object.set(key, value);
}

void FieldTable::finishReading()
{
    if (_ignoresOtherKeys)
        return;
    const std::vector<Value::Member>& members = _object.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // An object holds each key once, so a filed member that was not named has a key that the record does not name.
        const bool isNamed =
            _isFiled ? (_named >> i & 1) != 0 : std::ranges::find(_namedKeys, members[i].key) != _namedKeys.end();
        if (!isNamed)
            checkOtherKey(members[i]);
    }
}

void FieldTable::checkOtherKey(const Value::Member& member)
{
    if (_ignoresMarks && member.key.starts_with("__"))
        return;
    if (!_others)
        throw Error("Unknown key \"" + member.key + "\" in a battle record");
    if (!_others->isObject())
        *_others = Value::object();
    _others->set(member.key, member.value);
}

Value FieldTable::finishWriting()
{
    if (_others) {
        for (const auto& [key, value] : _others->members())
            _object.set(key, value);
    }
    return _object;
}

const std::vector<Value>& itemsOfList(const Value& list)
{
    if (list.hasValue() && !list.isArray())
        throw Error("Expected a list, got " + list.toString());
    return list.items();
}

Value Codec<double>::write(double field)
{
    return std::isfinite(field) ? Value(field) : Value(nullptr);
}

} // namespace mq::battle
