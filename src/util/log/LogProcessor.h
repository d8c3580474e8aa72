#pragma once

#include "util/log/Log.h"
#include "util/log/LogType.h"

#include <deque>

namespace mq {

/// The logger's two logs: the general one, and a smaller one for the libraries so that they do not crowd it.
class LogProcessor {
public:
    static constexpr int LIB_TYPE_ID = LogType::LIBRARY;

    void log(std::string text, const Value& error, Value content, LoggerContentType contentType, int noteType,
             bool reportable = true);
    /// Always into the general log, whatever the entry's type.
    void lazyNoteLog(const Ref<Note>& note);

    const Log& generalLog() const { return _generalLog; }
    const Log& libraryLog() const { return _libraryLog; }

private:
    /// Looks again at a few entries whose lazy content was still shared when they were logged.
    void packUnsharedContent();
    /// Packs every waiting entry whose tree is shared with nothing but other waiting entries.
    void packContentHeldOnlyByTheLog();
    void logged(const Ref<Note>& note);

    Log _generalLog{256, 256};
    Log _libraryLog{64, 64};
    /// Oldest first. An answer or a battle state kept as a tree takes many times the memory of its text, and the
    /// general log holds a great many entries, so a tree is packed as soon as nothing else can change it.
    std::deque<Weak<Note>> _lazyEntries;
    /// The queue's length at which the log next looks for trees that only its entries hold.
    std::size_t _nextSweepAt = 0;
};

} // namespace mq
