#pragma once

#include "util/log/ILogger.h"
#include "util/log/LogProcessor.h"

namespace mq {

/// The process's logger, and the reports that go to the server with an error.
class LoggerImplementator final : public ILogger {
public:
    /// Made on first use.
    static const Ref<LoggerImplementator>& instance();

    LogProcessor& processor() override { return _processor; }
    const std::map<int, LogType>& logTypes() const override;

    void log(std::string text = {}, Content contentType = Content::NONE, Value content = {}) override;
    void logWarning(std::string text = {}, Content contentType = Content::NONE, Value content = {}) override;
    void logError(std::string text = {}, const Value& error = {}, Content contentType = Content::NONE,
                  Value content = {}) override;
    void logEvent(std::string text = {}, Content contentType = Content::NONE, Value content = {}) override;
    void logLibrary(std::string text = {}, Content contentType = Content::NONE, Value content = {}) override;
    Ref<Note> lazyNoteGet(std::string text = {}, int noteType = LogType::NORMAL, const Value& error = {},
                          Content contentType = Content::NONE, Value content = {}) override;
    void lazyNoteLog(const Ref<Note>& note) override;
    void lazyNoteRelease(const Ref<Note>& note) override;
    void logSAPI(std::string text = {}, Content contentType = Content::NONE, Value content = {},
                 bool reportable = true) override;
    void logPAPI(std::string text = {}, Content contentType = Content::NONE, Value content = {},
                 bool reportable = true) override;

    /// The newest general entry, if there is one.
    Ref<Note> getLastNote() const;
    /// The newest general entry as a log line, with its content whether that is reportable or not.
    std::string getLastNoteReport() const;
    /// The newest entries first, cut after `maxChars` UTF-16 units; the line breaks between entries do not count.
    std::string getLogReport(std::size_t maxChars = 65535) const;

private:
    LogProcessor _processor;
};

} // namespace mq
