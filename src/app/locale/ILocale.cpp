/*
 * Flattens a nested tree into dotted keys for the virtual loadSource, and gives labels a plain
 * string where getText may find nothing, logging the key in that case.
 */
#include "app/locale/ILocale.h"

#include "platform/core/Value.h"

#include "util/log/ILogger.h"
#include <fmt/format.h>

namespace mq::app {

namespace {

std::string textOrWarning(const std::optional<std::string>& text, std::string_view key)
{
    if (!text)
        logger().logWarning("Missing text: " + std::string(key));
    return text.value_or("");
}

} // namespace

void ILocale::loadSourcesFromObject(const Value& tree, std::string_view prefix)
{
    const auto loadMember = [&](const std::string& name, const Value& value) {
        // A top-level name gets no leading dot. List items use their index as a name, so the list
        // ["s", "m"] under "units" in "time" is stored as "time.units.0" and "time.units.1".
        const std::string path = prefix.empty() ? name : fmt::format("{}.{}", prefix, name);
        if (value.isString())
            loadSource(path, value.toString());
        else
            loadSourcesFromObject(value, path);
    };
    for (const auto& [name, value] : tree.members())
        loadMember(name, value);
    for (std::size_t index = 0; index < tree.items().size(); ++index)
        loadMember(std::to_string(index), tree[index]);
}

std::string ILocale::text(std::string_view key, const MacroValues& values) const
{
    return textOrWarning(getText(key, &values), key);
}

std::string ILocale::markup(std::string_view key, const MacroValues& values) const
{
    return textOrWarning(getText(key, &values, TextTarget::Markup), key);
}

} // namespace mq::app
