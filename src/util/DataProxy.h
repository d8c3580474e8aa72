#pragma once

#include "platform/core/Value.h"
#include "util/SexType.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq {

/// Reads a parsed tree by dotted paths ("price.0.count"; an empty path is the proxy's own value) and converts what it
/// finds. What is missing or unfit throws Error, or gives the default when the read is optional:
///
///     int gold = user.getInt("money.gold");
///     int gems = user.getInt("money.gems", true, 0);
///
/// A proxy is a small value that shares the tree. One made without a value stands for "no data" and tests false.
class DataProxy {
public:
    /// A bool and nothing else, so that a default passed in its place does not compile.
    struct IsOptional {
        IsOptional(std::same_as<bool> auto flag) : value(flag) {}
        bool value;
    };

    using List = std::vector<DataProxy>;
    /// In the order of the object's keys.
    using Map = std::vector<std::pair<std::string, DataProxy>>;

    DataProxy() = default;
    explicit DataProxy(Value value, std::string key = {}) : _key(std::move(key)), _value(std::move(value)) {}

    explicit operator bool() const { return !_value.isAbsent(); }
    /// The key that the value had in its parent; empty for a root or a list element.
    const std::string& key() const { return _key; }
    const Value& value() const { return _value; }

    /// True also for a key that holds null; false for an empty path.
    bool hasPath(std::string_view path) const;

    Value getValue(std::string_view path = {}, IsOptional optional = false, Value fallback = {}) const;
    /// Numbers are cut toward zero; texts are read from their start ("12abc" gives 12).
    int getInt(std::string_view path = {}, IsOptional optional = false, int fallback = 0) const;
    double getNumber(std::string_view path = {}, IsOptional optional = false, double fallback = 0) const;
    /// Takes booleans and the texts "true" and "false".
    bool getBool(std::string_view path = {}, IsOptional optional = false, bool fallback = false) const;
    /// Numbers and booleans give their text form. Null gives "", not the default.
    std::string getString(std::string_view path = {}, IsOptional optional = false, std::string fallback = {}) const;
    /// getString() for readers that tell null from "".
    std::optional<std::string> getStringOrNull(std::string_view path = {}, IsOptional optional = false,
                                               std::optional<std::string> fallback = {}) const;
    /// The tree's own list, or null.
    Value getArray(std::string_view path = {}, IsOptional optional = false, Value fallback = {}) const;
    /// The tree's own object, or null.
    Value getObject(std::string_view path = {}, IsOptional optional = false, Value fallback = {}) const;
    std::optional<SexType> getSex(std::string_view path = {}, IsOptional optional = false,
                                  std::optional<SexType> fallback = {}) const;
    /// Null gives an empty list.
    List getList(std::string_view path = {}, IsOptional optional = false, List fallback = {}) const;
    /// Null gives an empty map.
    Map getMap(std::string_view path = {}, IsOptional optional = false) const;
    Map getMap(std::string_view path, IsOptional optional, Map fallback) const;
    /// A proxy over any value, null included. A missing optional child is "no data".
    DataProxy getChild(std::string_view path = {}, IsOptional optional = false) const;
    DataProxy getChild(std::string_view path, IsOptional optional, DataProxy fallback) const;

private:
    const Value* find(std::string_view path, IsOptional optional) const;

    std::string _key;
    Value _value;
};

/// Wraps server data and embedded JSON for typed reading.
class IDataProxyFactory {
public:
    virtual ~IDataProxyFactory() = default;

    virtual DataProxy createDataProxy(Value value, std::string key = {}) const = 0;
};

} // namespace mq
