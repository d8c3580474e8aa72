/*
 * Makes a URL absolute by asking the items in order and taking the first non-empty answer; when
 * none gives one, the base URL is put in front.
 */
#include "util/content/ContentURLBuilder.h"

namespace mq {

std::string ContentURLBuilderItem::NO_CHANGE(std::string_view url)
{
    constexpr std::string_view PREFIX = "noChange:";
    // "noChange:a/b" gives "a/b"; the empty string passes the URL on to the next item.
    return std::string(url.starts_with(PREFIX) ? url.substr(PREFIX.size()) : "");
}

std::string ContentURLBuilderItem::DIRECT_HTTP(std::string_view url)
{
    return std::string(url.starts_with("http://") ? url : "");
}

std::string ContentURLBuilder::getAbsoluteURL(std::string_view url)
{
    for (const ContentURLBuilderItem& item : items)
        if (std::string absolute = item.eval(url); !absolute.empty())
            return absolute;
    return baseURL + std::string(url);
}

} // namespace mq
