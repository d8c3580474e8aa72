#include "util/log/LogProcessor.h"

namespace mq {

void LogProcessor::log(std::string text, const Value& error, Value content, LoggerContentType contentType, int noteType,
                       bool reportable)
{
    Ref<Note> note = create<Note>(std::move(text), error, std::move(content), contentType, noteType, reportable);
    note->lock();
    (noteType == LIB_TYPE_ID ? _libraryLog : _generalLog).push(std::move(note));
}

void LogProcessor::lazyNoteLog(const Ref<Note>& note)
{
    if (note->noteType() < LogType::LIBRARY || note->noteType() > LogType::PAPI)
        note->setNoteType(LogType::NORMAL);
    note->lock();
    _generalLog.push(note);
}

} // namespace mq
