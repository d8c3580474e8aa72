#include "util/DataProxy.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace mq {

namespace {

constexpr const char* WRONG_TYPE = "result type is wrong";

/// Ends a read that found nothing usable. The message is put together only when it is thrown.
template <class T, class... Args>
T failRead(DataProxy::IsOptional optional, T fallback, fmt::format_string<Args...> message, Args&&... args)
{
    if (!optional.value)
        throw Error(fmt::format(message, std::forward<Args>(args)...));
    return fallback;
}

const Value* childOf(const Value& node, std::string_view segment)
{
    const Value* child = &node[segment];
    if (node.isArray()) {
        std::size_t index = 0;
        const auto [stop, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
        if (error != std::errc() || stop != segment.data() + segment.size())
            return nullptr;
        child = &node[index];
    }
    return child->isAbsent() ? nullptr : child;
}

} // namespace

const Value* DataProxy::find(std::string_view path, IsOptional optional) const
{
    constexpr const Value* NOTHING = nullptr;
    if (path.empty())
        return &_value;
    if (!_value.truthy())
        return failRead(optional, NOTHING, "root value is null");

    const Value* node = &_value;
    for (std::string_view rest = path;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view segment = rest.substr(0, dot);
        node = childOf(*node, segment);
        if (!node && segment == path)
            return failRead(optional, NOTHING, "property '{}' is not found", path);
        if (!node)
            return failRead(optional, NOTHING, "property '{}' is not found in path '{}'", segment, path);
        if (dot == std::string_view::npos)
            return node;
        if (!node->truthy())
            return failRead(optional, NOTHING, "node '{}' is not found in path '{}'", segment, path);
        rest.remove_prefix(dot + 1);
        if (rest.empty())
            return failRead(optional, NOTHING, "invalid path: {}", path);
    }
}

bool DataProxy::hasPath(std::string_view path) const
{
    return !path.empty() && find(path, true);
}

Value DataProxy::getValue(std::string_view path, IsOptional optional, Value fallback) const
{
    const Value* found = find(path, optional);
    return found ? *found : fallback;
}

int DataProxy::getInt(std::string_view path, IsOptional optional, int fallback) const
{
    const Value* found = find(path, optional);
    if (found && found->isNumber())
        return found->toInt();
    if (!found || !found->isString())
        return failRead(optional, fallback, WRONG_TYPE);
    const double number = parseInt(found->toString());
    return std::isnan(number) ? failRead(optional, fallback, "can't parse int from string") : trunc32(number);
}

double DataProxy::getNumber(std::string_view path, IsOptional optional, double fallback) const
{
    const Value* found = find(path, optional);
    if (found && found->isNumber())
        return found->toNumber();
    if (!found || !found->isString())
        return failRead(optional, fallback, WRONG_TYPE);
    const double number = parseFloat(found->toString());
    return std::isnan(number) ? failRead(optional, fallback, "can't parse float from string") : number;
}

bool DataProxy::getBool(std::string_view path, IsOptional optional, bool fallback) const
{
    const Value* found = find(path, optional);
    if (found && found->isBool())
        return found->truthy();
    const std::string text = found && found->isString() ? found->toString() : "";
    if (text == "true" || text == "false")
        return text == "true";
    return failRead(optional, fallback, WRONG_TYPE);
}

std::string DataProxy::getString(std::string_view path, IsOptional optional, std::string fallback) const
{
    return getStringOrNull(path, optional, std::move(fallback)).value_or("");
}

std::optional<std::string> DataProxy::getStringOrNull(std::string_view path, IsOptional optional,
                                                      std::optional<std::string> fallback) const
{
    const Value* found = find(path, optional);
    if (!found || found->isArray() || found->isObject())
        return failRead(optional, std::move(fallback), WRONG_TYPE);
    return found->hasValue() ? std::optional(found->toString()) : std::nullopt;
}

Value DataProxy::getArray(std::string_view path, IsOptional optional, Value fallback) const
{
    const Value* found = find(path, optional);
    if (!found || (found->hasValue() && !found->isArray()))
        return failRead(optional, std::move(fallback), WRONG_TYPE);
    return *found;
}

Value DataProxy::getObject(std::string_view path, IsOptional optional, Value fallback) const
{
    const Value* found = find(path, optional);
    if (!found || (found->hasValue() && !found->isObject()))
        return failRead(optional, std::move(fallback), WRONG_TYPE);
    return *found;
}

std::optional<SexType> DataProxy::getSex(std::string_view path, IsOptional optional,
                                         std::optional<SexType> fallback) const
{
    const std::string name = getStringOrNull(path, optional).value_or("null");
    if (const std::optional<SexType> sex = SexType::getBySAPIName(name))
        return sex;
    return failRead(optional, fallback, "unknown sex name: {}", name);
}

DataProxy::List DataProxy::getList(std::string_view path, IsOptional optional, List fallback) const
{
    const Value* found = find(path, optional);
    if (!found || (found->hasValue() && !found->isArray()))
        return failRead(optional, std::move(fallback), "list is not found");
    return List(found->items().begin(), found->items().end());
}

DataProxy::Map DataProxy::getMap(std::string_view path, IsOptional optional) const
{
    return getMap(path, optional, {});
}

DataProxy::Map DataProxy::getMap(std::string_view path, IsOptional optional, Map fallback) const
{
    const Value* found = find(path, optional);
    if (!found || (found->hasValue() && !found->isObject()))
        return failRead(optional, std::move(fallback), "map-object is not found");
    Map map;
    map.reserve(found->size());
    for (const auto& [key, value] : found->members())
        map.emplace_back(key, DataProxy(value, key));
    return map;
}

DataProxy DataProxy::getChild(std::string_view path, IsOptional optional) const
{
    return getChild(path, optional, {});
}

DataProxy DataProxy::getChild(std::string_view path, IsOptional optional, DataProxy fallback) const
{
    const Value* found = find(path, optional);
    if (!found)
        return fallback;
    const std::size_t lastDot = path.rfind('.');
    return DataProxy(*found, std::string(lastDot == std::string_view::npos ? path : path.substr(lastDot + 1)));
}

} // namespace mq
