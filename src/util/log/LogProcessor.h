#pragma once

#include "util/log/Log.h"
#include "util/log/LogType.h"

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
    Log _generalLog{256, 256};
    Log _libraryLog{64, 64};
};

} // namespace mq
