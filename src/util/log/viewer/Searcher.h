#pragma once

#include "platform/text/Regex.h"
#include "util/log/LogType.h"
#include "util/log/viewer/NoteSlots.h"

#include <deque>
#include <map>

namespace mq {

struct FilterData {
    LogType type;
    bool isEnabled = true;
};

/// By type key.
using FilterMap = std::map<int, FilterData>;

struct SearchOptions {
    bool inTexts = true;
    bool inKeys = true;
    bool inValues = true;
    bool ignoreCase = true;
};

/// Steps through the matches of a pattern in log entries: in each its text first, then its content.
class Searcher {
public:
    enum Kind { NONE, NOTE, KEY, VALUE };

    struct Hit {
        Kind kind = NONE;
        int slot = 0;
        /// The nested rows to open, outermost first.
        std::vector<std::string> names;
        text::Regex::Match match;
    };

    /// The entries whose type is enabled or has no filter.
    static NoteSlots filterNoteTypes(const NoteSlots& notes, const FilterMap& filterData);

    void startSearch(NoteSlots notes, int fromIndex, const std::string& pattern, SearchOptions options);
    void continueSearch();
    const Hit& findedPath() const { return _hit; }

private:
    void searchEntry(Note& note);
    void searchTree(const Value& tree, std::vector<std::string>& names);
    void searchText(Kind kind, std::string_view text, const std::vector<std::string>& names);

    NoteSlots _notes;
    text::Regex _pattern;
    SearchOptions _options;
    int _nextSlot = 0;
    /// What is left of the entry being stepped through.
    std::deque<Hit> _pendingHits;
    Hit _hit;
};

/// An entry with both opens into two rows of these names.
inline constexpr const char* ERROR_TITLE = "ERROR";
inline constexpr const char* CONTENT_TITLE = "CONTENT";

/// The members of an object, or the items of an array under their indices.
std::vector<Value::Member> branchesOf(const Value& tree);

} // namespace mq
