#pragma once

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <concepts>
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
        _namedKeys.push_back(key);
        if (const Value& value = _object[key]; !value.isAbsent())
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

    Value _object;
    bool _isReading = false;
    bool _ignoresOtherKeys = false;
    bool _ignoresMarks = false;
    Value* _others = nullptr;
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
