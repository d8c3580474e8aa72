#pragma once

#include "platform/core/Value.h"
#include "util/log/LogType.h"
#include "util/log/LoggerContentType.h"

#include <map>
#include <string>

namespace mq {

class LogProcessor;
class Note;

/// The side of the logger that the viewer and the export read.
class IAbstractLogger {
public:
    virtual ~IAbstractLogger() = default;

    virtual LogProcessor& processor() = 0;
    /// By their keys.
    virtual const std::map<int, LogType>& logTypes() const = 0;
};

/// Writes entries to the log in memory. Nothing here fails.
///
///     logger().logWarning("No such card");
///     logger().log("Deck", LoggerContentType::OBJECT, deck);
class ILogger : public IAbstractLogger {
public:
    using Content = LoggerContentType;

    virtual void log(std::string text = {}, Content contentType = Content::NONE, Value content = {}) = 0;
    virtual void logWarning(std::string text = {}, Content contentType = Content::NONE, Value content = {}) = 0;
    virtual void logError(std::string text = {}, const Value& error = {}, Content contentType = Content::NONE,
                          Value content = {}) = 0;
    virtual void logEvent(std::string text = {}, Content contentType = Content::NONE, Value content = {}) = 0;
    /// Goes to a log of its own, which no report includes.
    virtual void logLibrary(std::string text = {}, Content contentType = Content::NONE, Value content = {}) = 0;

    /// An entry that is stamped now and filled later. Logged, it takes its place in time in the general log.
    virtual Ref<Note> lazyNoteGet(std::string text = {}, int noteType = LogType::NORMAL, const Value& error = {},
                                  Content contentType = Content::NONE, Value content = {}) = 0;
    virtual void lazyNoteLog(const Ref<Note>& note) = 0;
    /// Gives up an entry without logging it.
    virtual void lazyNoteRelease(const Ref<Note>& note) = 0;

    /// Content that is not `reportable` stays out of the reports sent to the server.
    virtual void logSAPI(std::string text = {}, Content contentType = Content::NONE, Value content = {},
                         bool reportable = true) = 0;
    virtual void logPAPI(std::string text = {}, Content contentType = Content::NONE, Value content = {},
                         bool reportable = true) = 0;
};

/// The way to log from anywhere and at any time: `AppSYS::logger`, or the process's own logger until that is set.
ILogger& logger();

} // namespace mq
