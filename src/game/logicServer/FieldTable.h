#pragma once

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::battle {

/// Converts one type of field: `static void read(const Value&, T&)` and `static Value write(const T&)`.
template <class T> struct Codec;

/// Reads a record from its JSON form, or writes it. A record names each of its fields once, in
/// `void describe(FieldTable&)`, and that one list serves both directions.
///
/// An absent key leaves its field alone. A key that the record does not name fails the reading, unless the record
/// says otherwise.
class FieldTable {
public:
    template <class Record> static void read(const Value& source, Record& record)
    {
        FieldTable table(source);
        record.describe(table);
        table.finishReading();
    }

    template <class Record> static Value write(const Record& record)
    {
        FieldTable table;
        // A table that writes only looks at the fields it is shown.
        const_cast<Record&>(record).describe(table);
        return table.finishWriting();
    }

    template <class T> void operator()(std::string_view key, T& field)
    {
        if (_isReading)
            input(key, [&](const Value& value) { Codec<T>::read(value, field); });
        else
            _object.set(key, Codec<T>::write(field));
    }

    /// A key that is only read, by a function of the record's own.
    template <class Reader> void input(std::string_view key, Reader reader)
    {
        if (!_isReading)
            return;
        if (const Value& value = find(key); !value.isAbsent())
            reader(value);
    }

    /// A factor that is only read; it keeps its default when the data gives 0 or no number.
    void factor(std::string_view key, double& field);

    /// A key that is written, and passed over by a reading.
    void output(std::string_view key, const Value& value);

    void ignoreOtherKeys() { _ignoresOtherKeys = true; }
    /// Passes over the keys that begin with "__", which the server's envelope adds.
    void ignoreMarks() { _ignoresMarks = true; }
    /// Collects the keys that the record does not name in `others`, and writes them out again.
    void keepOtherKeys(Value& others) { _others = &others; }

private:
    FieldTable() : _object(Value::object()) {}
    explicit FieldTable(const Value& source);

    void finishReading();
    Value finishWriting();

    /// The value of a key that the record names, or absent; notes that the key is named.
    const Value& find(std::string_view key);
    /// Files the members of a record that is not too large under their keys.
    void fileKeys();
    /// Where the search for a key begins in `_keySlots`.
    static std::size_t slotOf(std::string_view key);
    void checkOtherKey(const Value::Member& member);

    /// A state holds hundreds of small records whose keys come in an order of their own, unlike the order in which
    /// the records name them; a search of each record's members for each of its keys took most of the reading. So the
    /// members of a record of up to so many are filed under their keys when reading begins, in twice as many slots.
    static constexpr std::size_t MAX_FILED_MEMBERS = 32;
    static constexpr std::size_t KEY_SLOTS = 64;

    Value _object;
    bool _isReading = false;
    bool _ignoresOtherKeys = false;
    bool _ignoresMarks = false;
    Value* _others = nullptr;
    /// Whether the members are filed. Each slot holds the position of a member plus one, or 0; a bit a member tells
    /// whether the record named it.
    bool _isFiled = false;
    std::array<std::uint8_t, KEY_SLOTS> _keySlots{};
    std::uint64_t _named = 0;
    /// The keys named, for a record too large to be filed.
    std::vector<std::string_view> _namedKeys;
};

/// The items of a list; null counts as an empty one, and anything else throws.
const std::vector<Value>& itemsOfList(const Value& list);

template <class T> T readAs(const Value& value)
{
    T result = T();
    Codec<T>::read(value, result);
    return result;
}

template <class T>
concept DescribedRecord = requires(T& record, FieldTable& table) { record.describe(table); };

template <DescribedRecord Record> struct Codec<Record> {
    static void read(const Value& value, Record& record) { FieldTable::read(value, record); }
    static Value write(const Record& record) { return FieldTable::write(record); }
};

/// A number that is not set is written as null, and so comes back as 0.
template <> struct Codec<double> {
    static void read(const Value& value, double& field) { field = value.toNumber(); }
    static Value write(double field);
};

template <> struct Codec<int> {
    static void read(const Value& value, int& field) { field = value.toInt(); }
    static Value write(int field) { return field; }
};

template <> struct Codec<bool> {
    static void read(const Value& value, bool& field) { field = value.truthy(); }
    static Value write(bool field) { return field; }
};

template <> struct Codec<std::string> {
    static void read(const Value& value, std::string& field) { field = value.hasValue() ? value.toString() : ""; }
    static Value write(const std::string& field) { return field; }
};

/// Carried as it came.
template <> struct Codec<Value> {
    static void read(const Value& value, Value& field) { field = value; }
    static Value write(const Value& field) { return field.isAbsent() ? Value(nullptr) : field; }
};

template <class T> struct Codec<std::optional<T>> {
    static void read(const Value& value, std::optional<T>& field)
    {
        field = value.hasValue() ? std::optional<T>(readAs<T>(value)) : std::nullopt;
    }
    static Value write(const std::optional<T>& field) { return field ? Codec<T>::write(*field) : Value(nullptr); }
};

/// A record that comes in several kinds offers `static Ref<T> createFor(const Value& record)`, to make the right one.
template <class T> struct Codec<Ref<T>> {
    static void read(const Value& value, Ref<T>& field)
    {
        if constexpr (requires { T::createFor(value); }) {
            field = T::createFor(value);
        } else {
            field = create<T>();
            FieldTable::read(value, *field);
        }
    }
    static Value write(const Ref<T>& field) { return FieldTable::write(*field); }
};

template <class T> struct Codec<std::vector<T>> {
    static void read(const Value& value, std::vector<T>& list)
    {
        list.clear();
        for (const Value& item : itemsOfList(value))
            list.push_back(readAs<T>(item));
    }
    static Value write(const std::vector<T>& list)
    {
        Value items = Value::array();
        for (const T& item : list)
            items.push(Codec<T>::write(item));
        return items;
    }
};

} // namespace mq::battle
