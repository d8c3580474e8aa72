/*
 * Runs a GLib regular expression over a text and converts the byte offsets of its matches to
 * characters.
 */
#include "platform/text/Regex.h"

#include "platform/core/Text.h"

#include <glib.h>

#include <memory>

namespace mq::text {

struct Regex::Compiled {
    explicit Compiled(GRegex* compiled) : regex(compiled, g_regex_unref) {}

    std::unique_ptr<GRegex, void (*)(GRegex*)> regex;
};

Regex::Regex(const std::string& pattern, bool ignoreCase)
{
    const GRegexCompileFlags flags = ignoreCase ? G_REGEX_CASELESS : G_REGEX_DEFAULT;
    // GLib requires valid UTF-8. For an invalid pattern it returns null, which leaves _compiled
    // empty and makes findAll return no matches.
    if (GRegex* regex = g_regex_new(utf8::sanitize(pattern).c_str(), flags, G_REGEX_MATCH_NOTEMPTY, nullptr))
        _compiled = create<Compiled>(regex);
}

std::vector<Regex::Match> Regex::findAll(std::string_view text) const
{
    std::vector<Match> matches;
    if (!_compiled)
        return matches;
    // GLib's offsets refer to this copy, so characters must be counted in it and not in the
    // argument.
    const std::string valid = utf8::sanitize(text);
    const auto charactersBetween = [&](int from, int to) {
        return static_cast<int>(utf8::length(std::string_view(valid).substr(from, to - from)));
    };

    GMatchInfo* info = nullptr;
    g_regex_match_full(_compiled->regex.get(), valid.data(), std::ssize(valid), 0, G_REGEX_MATCH_DEFAULT, &info,
                       nullptr);
    for (int previousByte = 0, start = 0; g_match_info_matches(info); g_match_info_next(info, nullptr)) {
        int begin = 0;
        int end = 0;
        g_match_info_fetch_pos(info, 0, &begin, &end);
        // Counts only from the previous match's start: "a" in "éa-éa" matches at bytes 2 and 6,
        // giving 1 and then 1 + 3 = 4.
        start += charactersBetween(std::exchange(previousByte, begin), begin);
        matches.push_back({start, charactersBetween(begin, end)});
    }
    g_match_info_free(info);
    return matches;
}

} // namespace mq::text
