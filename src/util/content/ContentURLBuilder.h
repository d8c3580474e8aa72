#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mq {

/// A rule that makes the address of some content absolute.
struct ContentURLBuilderItem {
    /// Gives an empty text where the rule does not apply.
    std::function<std::string(std::string_view)> eval;

    /// "noChange:X" becomes X.
    static std::string NO_CHANGE(std::string_view url);
    /// An address that begins with "http://" stays as it is.
    static std::string DIRECT_HTTP(std::string_view url);
};

/// Turns the relative address of a piece of content into an absolute one.
struct ContentURLBuilder {
    static inline std::string baseURL;
    static inline std::vector<ContentURLBuilderItem> items;

    /// By the first rule that applies; otherwise `baseURL` goes in front, whatever the address looks like.
    static std::string getAbsoluteURL(std::string_view url);
};

} // namespace mq
