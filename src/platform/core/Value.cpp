/*
 * Holds numbers, booleans and null directly in the value, and texts, arrays and objects in a
 * counted Content block that copies share. Readers fall back to constant empty results when the
 * kind or key does not match, so lookups can be chained unchecked. Writers pass through
 * contentAs(), which throws on the wrong kind, and then change the block in place, visibly to
 * every copy. Lookups in large objects build a key index as they go, and removing a member
 * discards it.
 */
#include "platform/core/Value.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace mq {

namespace {

// Handed out by reference, so these must outlive their callers; constinit also makes them ready
// before any dynamic initialisation runs.
constinit const Value ABSENT;
constinit const std::vector<Value> NO_ITEMS;
constinit const std::vector<Value::Member> NO_MEMBERS;

/// Up to this many keys a search beats an index.
constexpr std::size_t MAX_UNINDEXED_MEMBERS = 24;

} // namespace

// One block serves all three kinds, and the fields of the other kinds stay empty. size() and
// operator== rely on that.
struct Value::Content {
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
    // Maps a key to its position in `members`, covering only the first index.size() of them.
    std::map<std::string, std::size_t, std::less<>> index;

    Member* find(std::string_view key)
    {
        if (members.size() <= MAX_UNINDEXED_MEMBERS) {
            const auto found =
                std::find_if(members.begin(), members.end(), [key](const Member& m) { return m.key == key; });
            return found == members.end() ? nullptr : &*found;
        }
        // Catches up with members appended since the last lookup: with 25 of 30 indexed, it adds
        // positions 25 to 29. This works because keys are unique, so each member adds exactly one
        // entry. Even a lookup through a const Value may write here.
        for (std::size_t i = index.size(); i < members.size(); ++i)
            index.emplace(members[i].key, i);
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &members[found->second];
    }
};

// Only for texts, arrays and objects: truthy(), toNumber() and operator== take a present block to
// mean one of these.
Value::Value(Kind kind) : _kind(kind), _content(create<Content>()) {}

Value::Value(std::string text) : Value(Kind::String)
{
    _content->text = std::move(text);
}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(const char* text) : Value(std::string(text)) {}

Value Value::array(std::vector<Value> items)
{
    Value value(Kind::Array);
    value._content->items = std::move(items);
    return value;
}

Value Value::array(std::initializer_list<Value> items)
{
    return array(std::vector<Value>(items));
}

Value Value::object()
{
    return Value(Kind::Object);
}

Value Value::object(std::initializer_list<Member> members)
{
    Value value = object();
    // Going through set() keeps keys unique: a repeated key stays in its first place with the last
    // value, and an absent value leaves no member.
    for (const Member& member : members)
        value.set(member.key, member.value);
    return value;
}

bool Value::truthy() const
{
    if (isString())
        return !_content->text.empty();
    // A block here belongs to an array or object, which is true even when empty.
    return _content || (_number != 0 && !std::isnan(_number));
}

double Value::toNumber() const
{
    if (isString())
        return stringToNumber(_content->text);
    // Null passes through to `_number`, which its constructor leaves at 0.
    return isAbsent() || _content ? NaN : _number;
}

int Value::toInt() const
{
    return trunc32(toNumber());
}

std::string Value::toString() const
{
    switch (_kind) {
    case Kind::Absent:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return truthy() ? "true" : "false";
    case Kind::Number:
        return numberToString(_number);
    case Kind::String:
        return _content->text;
    case Kind::Array: {
        std::vector<std::string> texts;
        // Absent and null items become empty texts, and nested arrays run together: [1, null, [2,
        // 3]] gives "1,,2,3".
        for (const Value& item : items())
            texts.push_back(item.hasValue() ? item.toString() : "");
        return join(texts, ",");
    }
    case Kind::Object:
        break;
    }
    return "[object Object]";
}

std::size_t Value::size() const
{
    return items().size() + members().size();
}

const std::vector<Value>& Value::items() const
{
    return isArray() ? _content->items : NO_ITEMS;
}

const std::vector<Value::Member>& Value::members() const
{
    return isObject() ? _content->members : NO_MEMBERS;
}

// The reference points into the shared storage, so a later set() or remove() through any copy can
// invalidate it.
const Value& Value::operator[](std::string_view key) const
{
    const Member* member = isObject() ? _content->find(key) : nullptr;
    return member ? member->value : ABSENT;
}

const Value& Value::item(std::size_t index) const
{
    // A negative index arrives here as a huge unsigned number and so reads as absent.
    return index < items().size() ? items()[index] : ABSENT;
}

Value::Content& Value::contentAs(Kind kind)
{
    if (_kind != kind)
        throw Error(kind == Kind::Array ? "The value is not an array" : "The value is not an object");
    return *_content;
}

void Value::set(std::string_view key, Value value)
{
    Content& content = contentAs(Kind::Object);
    // Absent values are never stored, which lets has() and operator== treat an absent result as a
    // missing key.
    if (value.isAbsent())
        remove(key);
    else if (Member* member = content.find(key))
        member->value = std::move(value);
    else
        content.members.push_back({std::string(key), std::move(value)});
}

void Value::remove(std::string_view key)
{
    Content& content = contentAs(Kind::Object);
    if (const Member* member = content.find(key)) {
        content.members.erase(content.members.begin() + (member - content.members.data()));
        // Erasing moves later members down by one, so the stored positions no longer hold. The
        // next lookup that needs the index rebuilds it from the start.
        content.index.clear();
    }
}

void Value::push(Value value)
{
    contentAs(Kind::Array).items.push_back(std::move(value));
}

void Value::setItem(std::size_t index, Value value)
{
    std::vector<Value>& items = contentAs(Kind::Array).items;
    // Setting item 3 of [1] gives [1, null, null, value]; the gap is null, not absent.
    if (index >= items.size())
        items.resize(index + 1, nullptr);
    items[index] = std::move(value);
}

void Value::removeItem(std::size_t index)
{
    std::vector<Value>& items = contentAs(Kind::Array).items;
    if (index < items.size())
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

Value Value::clone() const
{
    return cloneAt(0);
}

Value Value::cloneAt(int depth) const
{
    if (!isArray() && !isObject())
        return *this;
    // Containers at depths 0 to 199 are copied. The limit also ends the recursion for an array
    // that was pushed into itself.
    if (depth >= MAX_VALUE_DEPTH)
        throw Error("The value is nested too deeply");
    Value copy(_kind);
    for (const Value& item : items())
        copy._content->items.push_back(item.cloneAt(depth + 1));
    // Members are appended without a search, since the source's keys are already unique; the
    // copy's index starts empty.
    for (const auto& [key, value] : members())
        copy._content->members.push_back({key, value.cloneAt(depth + 1)});
    return copy;
}

bool Value::isSoleCopy() const
{
    return isSoleCopyAt(0);
}

bool Value::isSoleCopyAt(int depth) const
{
    // Texts cannot be changed, so sharing them is harmless.
    if (!isArray() && !isObject())
        return true;
    // Beyond the depth limit the answer is a cautious false instead of an error. An array held
    // twice within one tree has a count of 2 and also gives false.
    if (_content.useCount() != 1 || depth >= MAX_VALUE_DEPTH)
        return false;
    return std::all_of(items().begin(), items().end(),
                       [depth](const Value& item) { return item.isSoleCopyAt(depth + 1); }) &&
           std::all_of(members().begin(), members().end(),
                       [depth](const Member& member) { return member.value.isSoleCopyAt(depth + 1); });
}

bool Value::operator==(const Value& other) const
{
    if (_kind != other._kind || size() != other.size())
        return false;
    if (!_content)
        return _number == other._number || (std::isnan(_number) && std::isnan(other._number));
    // Looking up each key in the other object suffices: sizes are equal and keys unique, and a
    // missing key yields absent, which equals no stored member.
    return _content->text == other._content->text && items() == other.items() &&
           std::all_of(members().begin(), members().end(), [&](const Member& m) { return m.value == other[m.key]; });
}

} // namespace mq
