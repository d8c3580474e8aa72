#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace mq::text {

/// A Perl-style regular expression over UTF-8 text.
class Regex {
public:
    /// In characters.
    struct Match {
        int start = 0;
        int length = 0;
    };

    /// Matches nothing, and so does an invalid pattern.
    Regex() = default;
    Regex(const std::string& pattern, bool ignoreCase);

    /// The matches that are not empty, from left to right.
    std::vector<Match> findAll(std::string_view text) const;

private:
    struct Compiled;
    Ref<Compiled> _compiled;
};

} // namespace mq::text
