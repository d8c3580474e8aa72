#include "util/log/LogProcessor.h"

namespace mq {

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
