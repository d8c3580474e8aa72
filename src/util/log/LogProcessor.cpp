#include "util/log/LogProcessor.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace mq {

namespace {

/// Entries often share a part of their trees: a request's parameters are in its "push" entry and again in its "send"
/// entry. Neither of them is then the sole copy, even after the request has gone, yet nothing but the two can change
/// the part any more. This tells such trees from those that something outside the log still reaches.
class LogHolders {
public:
    explicit LogHolders(const std::vector<Ref<Note>>& notes)
    {
        for (const Ref<Note>& note : notes)
            count(note->lazyContent(), 0);
        for (const auto& [identity, node] : _nodes) {
            if (node.isTooDeep || node.tree->copyCount() > node.references)
                reachFromOutside(*node.tree);
        }
    }

    /// Whether something outside the log holds the tree, an array or object in it, or one that it lies in.
    bool reachesFromOutside(const Value& tree) const
    {
        std::unordered_set<const void*> seen;
        return reachesFromOutside(tree, 0, seen);
    }

private:
    struct Node {
        const Value* tree;
        /// By the entries, and by the arrays and objects within their trees.
        int references = 0;
        bool isWalked = false;
        /// Beyond the depth that a walk goes to, so that what lies below is not counted.
        bool isTooDeep = false;
        bool isReachedFromOutside = false;
    };

    static bool isContainer(const Value& tree) { return tree.isArray() || tree.isObject(); }

    template <class Visit> static void forEachChild(const Value& tree, const Visit& visit)
    {
        for (const Value& item : tree.items())
            visit(item);
        for (const Value::Member& member : tree.members())
            visit(member.value);
    }

    void count(const Value& tree, int depth)
    {
        if (!isContainer(tree))
            return;
        Node& node = _nodes.try_emplace(tree.identity(), Node{&tree}).first->second;
        ++node.references;
        if (std::exchange(node.isWalked, true))
            return;
        node.isTooDeep = depth >= MAX_VALUE_DEPTH;
        if (!node.isTooDeep)
            forEachChild(tree, [&](const Value& child) { count(child, depth + 1); });
    }

    void reachFromOutside(const Value& tree)
    {
        const auto node = _nodes.find(tree.identity());
        if (node == _nodes.end() || std::exchange(node->second.isReachedFromOutside, true) || node->second.isTooDeep)
            return;
        forEachChild(tree, [&](const Value& child) { reachFromOutside(child); });
    }

    bool reachesFromOutside(const Value& tree, int depth, std::unordered_set<const void*>& seen) const
    {
        if (!isContainer(tree) || !seen.insert(tree.identity()).second)
            return false;
        const auto node = _nodes.find(tree.identity());
        if (node == _nodes.end() || node->second.isReachedFromOutside || depth >= MAX_VALUE_DEPTH)
            return true;
        bool reached = false;
        forEachChild(tree,
                     [&](const Value& child) { reached = reached || reachesFromOutside(child, depth + 1, seen); });
        return reached;
    }

    std::unordered_map<const void*, Node> _nodes;
};

} // namespace

void LogProcessor::log(std::string text, const Value& error, Value content, LoggerContentType contentType, int noteType,
                       bool reportable)
{
    Ref<Note> note = create<Note>(std::move(text), error, std::move(content), contentType, noteType, reportable);
    note->lock();
    (noteType == LIB_TYPE_ID ? _libraryLog : _generalLog).push(note);
    logged(note);
}

void LogProcessor::lazyNoteLog(const Ref<Note>& note)
{
    if (note->noteType() < LogType::LIBRARY || note->noteType() > LogType::PAPI)
        note->setNoteType(LogType::NORMAL);
    note->lock();
    _generalLog.push(note);
    logged(note);
}

void LogProcessor::logged(const Ref<Note>& note)
{
    packUnsharedContent();
    if (note->holdsLazyContent())
        _lazyEntries.emplace_back(note);
    // Each look walks every waiting tree, so the queue has to double before the next one: the cost per entry stays
    // small, and the queue stays within twice what the game really shares.
    constexpr std::size_t LEAST_SWEEP = 128;
    if (_lazyEntries.size() >= std::max(_nextSweepAt, LEAST_SWEEP)) {
        packContentHeldOnlyByTheLog();
        _nextSweepAt = 2 * _lazyEntries.size();
    }
}

void LogProcessor::packContentHeldOnlyByTheLog()
{
    std::vector<Ref<Note>> waiting;
    std::unordered_set<const Note*> seen;
    for (const Weak<Note>& entry : _lazyEntries) {
        const Ref<Note> note = entry.lock();
        if (note && note->holdsLazyContent() && seen.insert(&*note).second)
            waiting.push_back(note);
    }
    _lazyEntries.clear();
    std::vector<Ref<Note>> packable;
    {
        const LogHolders holders(waiting);
        for (const Ref<Note>& note : waiting) {
            if (holders.reachesFromOutside(note->lazyContent()))
                _lazyEntries.emplace_back(note);
            else
                packable.push_back(note);
        }
    }
    // Only now, as packing lets go of the trees that the holders point into.
    for (const Ref<Note>& note : packable)
        note->packedContent();
}

void LogProcessor::packUnsharedContent()
{
    // Two looks an entry keep the queue from growing faster than it is worked off, and each look is cheap.
    constexpr int LOOKS = 2;
    for (int look = 0; look < LOOKS && !_lazyEntries.empty(); ++look) {
        const Ref<Note> note = _lazyEntries.front().lock();
        _lazyEntries.pop_front();
        if (note && note->packIfUnshared())
            _lazyEntries.emplace_back(note);
    }
}

} // namespace mq
