#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

/// The dynamic tree that JSON and AMF3 are read into and written from.
///
/// Copies of an array or object share its content (use clone() for a copy of one's own), and keys keep the order
/// they were added in. Reading never fails: what isn't there is absent, which is distinct from null.
///
///     Value request = Value::object({{"id", 7}, {"cards", Value::array({1, 2})}});
///     int gold = answer["user"]["money"][0].toInt();
class Value {
public:
    enum class Kind : std::uint8_t { Absent, Null, Bool, Number, String, Array, Object };
    struct Member;

    constexpr Value() = default;
    Value(std::nullptr_t) : _kind(Kind::Null) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : _kind(std::is_same_v<T, bool> ? Kind::Bool : Kind::Number), _number(static_cast<double>(number))
    {
    }
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);

    static Value array(std::vector<Value> items = {});
    static Value array(std::initializer_list<Value> items);
    /// An array of anything that converts to a Value.
    template <class Range> static Value arrayOf(const Range& range)
    {
        return array(std::vector<Value>(range.begin(), range.end()));
    }
    static Value object();
    static Value object(std::initializer_list<Member> members);

    Kind kind() const { return _kind; }
    bool isAbsent() const { return _kind == Kind::Absent; }
    bool isNull() const { return _kind == Kind::Null; }
    /// Neither absent nor null.
    bool hasValue() const { return _kind > Kind::Null; }
    bool isBool() const { return _kind == Kind::Bool; }
    bool isNumber() const { return _kind == Kind::Number; }
    bool isString() const { return _kind == Kind::String; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isObject() const { return _kind == Kind::Object; }

    /// False for absent, null, false, 0, NaN and "".
    bool truthy() const;
    /// Null is 0, a text is parsed; absent and containers are NaN.
    double toNumber() const;
    /// trunc32 of toNumber().
    int toInt() const;
    /// The text itself, or the plain form of anything else: "null", "undefined", "1.5", "1,2", "[object Object]".
    std::string toString() const;

    /// The number of items or members; 0 for anything else.
    std::size_t size() const;
    /// Empty unless this is an array. Do not change the array, or let it die, while walking it.
    const std::vector<Value>& items() const;
    /// Empty unless this is an object. Do not change the object, or let it die, while walking it.
    const std::vector<Member>& members() const;

    bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }
    const Value& operator[](std::string_view key) const;
    template <class Index>
        requires std::is_integral_v<Index>
    const Value& operator[](Index index) const
    {
        return item(static_cast<std::size_t>(index));
    }

    /// These throw Error on a value of another kind. Setting a key to absent removes it.
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    void push(Value value);
    /// Grows the array with nulls when needed.
    void setItem(std::size_t index, Value value);
    void removeItem(std::size_t index);

    Value clone() const;
    /// Whether no other copy shares this array or object, nor any array or object inside it, so that nothing but
    /// this copy can change it.
    bool isSoleCopy() const;
    /// The same address for all copies of one array or object.
    const void* identity() const { return _content.get(); }
    /// How many copies share this array or object, those inside other trees included; 0 for any other value.
    int copyCount() const { return isArray() || isObject() ? _content.useCount() : 0; }
    /// Equal content, whatever the order of keys. NaN equals NaN here.
    bool operator==(const Value& other) const;

private:
    struct Content;

    explicit Value(Kind kind);
    const Value& item(std::size_t index) const;
    Content& contentAs(Kind kind);
    Value cloneAt(int depth) const;
    bool isSoleCopyAt(int depth) const;

    Kind _kind = Kind::Absent;
    double _number = 0;
    Ref<Content> _content;
};

struct Value::Member {
    std::string key;
    Value value;
};

/// Readers refuse trees that are nested deeper, so that walking one can never exhaust the stack.
inline constexpr int MAX_VALUE_DEPTH = 200;

} // namespace mq
