/*
 * Searches log entries for a pattern and gives out the hits one by one. continueSearch() scans on
 * until an entry yields hits, queues them in _pendingHits and takes the front one; later calls
 * empty the queue before another entry is scanned. A hit inside a tree carries the names that lead
 * to it from the top of the entry's data.
 */
#include "util/log/viewer/Searcher.h"

namespace mq {

// An item is keyed by the number of branches before it, which in an array is its index: "0", "1"
// and so on.
std::vector<Value::Member> branchesOf(const Value& tree)
{
    std::vector<Value::Member> branches = tree.members();
    for (const Value& item : tree.items())
        branches.push_back({std::to_string(branches.size()), item});
    return branches;
}

NoteSlots Searcher::filterNoteTypes(const NoteSlots& notes, const FilterMap& filterData)
{
    std::vector<Ref<Note>> shown;
    for (int slot = 0; slot < notes.size(); ++slot) {
        const auto filter = filterData.find(notes[slot]->noteType());
        // A type that the filter map does not list is shown.
        if (filter == filterData.end() || filter->second.isEnabled)
            shown.push_back(notes[slot]);
    }
    return NoteSlots(std::move(shown));
}

void Searcher::startSearch(NoteSlots notes, int fromIndex, const std::string& pattern, SearchOptions options)
{
    _notes = std::move(notes);
    _pattern = text::Regex(pattern, options.ignoreCase);
    _options = options;
    _nextSlot = fromIndex;
    _pendingHits.clear();
    continueSearch();
}

void Searcher::continueSearch()
{
    // The slot steps on only after searchEntry(), which stamps it on the hits. Running out of
    // entries leaves the hit empty.
    for (; _pendingHits.empty() && _nextSlot < _notes.size(); ++_nextSlot)
        if (const Ref<Note> note = _notes[_nextSlot])
            searchEntry(*note);

    _hit = {};
    if (!_pendingHits.empty()) {
        _hit = std::move(_pendingHits.front());
        _pendingHits.pop_front();
    }
}

void Searcher::searchEntry(Note& note)
{
    std::vector<std::string> names;
    if (_options.inTexts)
        searchText(NOTE, note.text(), names);

    // The packed text tells cheaply whether unpacking can be worth it, and how many hits it can give at most.
    const std::optional<std::string>& packed = note.packedContent();
    // Hits already queued from the title count too: one of these and two matches in the packed
    // text make a limit of 3.
    const std::size_t limit = _pendingHits.size() + (packed ? _pattern.findAll(*packed).size() : 0);
    if (limit == _pendingHits.size())
        return;

    const bool hasError = note.error().hasValue();
    const Value& content = note.unpackedContent();
    if (content.isString())
        return searchText(NOTE, content.toString(), {hasError ? CONTENT_TITLE : ""});
    if (hasError)
        names.emplace_back(CONTENT_TITLE);
    searchTree(content, names);
    _pendingHits.resize(std::min(limit, _pendingHits.size()));
}

void Searcher::searchTree(const Value& tree, std::vector<std::string>& names)
{
    for (const auto& [key, value] : branchesOf(tree)) {
        names.push_back(key);
        if (_options.inKeys)
            searchText(KEY, key, names);
        // Numbers and bools also go this way and have no branches, so only strings are matched as
        // values.
        if (!value.isString())
            searchTree(value, names);
        else if (_options.inValues)
            searchText(VALUE, value.toString(), names);
        names.pop_back();
    }
}

void Searcher::searchText(Kind kind, std::string_view text, const std::vector<std::string>& names)
{
    for (const text::Regex::Match& match : _pattern.findAll(text))
        _pendingHits.push_back({kind, _nextSlot, names, match});
}

} // namespace mq
