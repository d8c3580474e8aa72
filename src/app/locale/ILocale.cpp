#include "app/locale/ILocale.h"

#include "platform/core/Value.h"

#include <fmt/format.h>

namespace mq::app {

void ILocale::loadSourcesFromObject(const Value& tree, std::string_view prefix)
{
    const auto loadMember = [&](const std::string& name, const Value& value) {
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
    return getText(key, &values).value_or("");
}

std::string ILocale::markup(std::string_view key, const MacroValues& values) const
{
    return getText(key, &values, TextTarget::Markup).value_or("");
}

} // namespace mq::app
