#pragma once

#include "platform/core/Value.h"
#include "util/log/LoggerContentType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mq {

/// One log entry. It can be written until it is locked, which logging it does; later writes are refused with a warning.
class Note {
public:
    Note(std::string text, const Value& error, Value content, LoggerContentType contentType, int noteType,
         bool reportable = true);

    /// Tells an entry from the one that later takes its place in the log.
    int id() const { return _id; }
    /// The runtime's clock when the entry was made.
    std::int64_t stamp() const { return _stamp; }
    const std::string& text() const { return _text; }
    /// A copy of the error as it was when it was given.
    const Value& error() const { return _error; }
    LoggerContentType contentType() const { return _contentType; }
    /// The key of the entry's LogType.
    int noteType() const { return _noteType; }
    bool contentIsReportable() const { return _contentIsReportable; }
    /// Whether the locked entry has an error or content.
    bool isHaveContent() const { return _isHaveContent; }
    bool isLocked() const { return _isLocked; }

    void setText(std::string text);
    void setError(const Value& error);
    void setContent(Value content);
    void setContentType(LoggerContentType contentType);
    void setNoteType(int noteType);
    void setContentIsReportable(bool reportable);

    /// The content as JSON text. The first read packs lazy content.
    const std::optional<std::string>& packedContent();
    /// The same without packing.
    const std::optional<std::string>& getPackedContentSilently() const { return _packedContent; }
    /// The packed content read back as a tree; JSON content that does not parse is given as a text.
    const Value& unpackedContent();

    /// Settles the content type, packs the content unless that is to be lazy, and ends writing.
    void lock();
    /// Whether the entry still holds a tree that is to be packed when it is first read.
    bool holdsLazyContent() const;
    /// Packs lazy content at once when nobody else holds any part of it any more: nothing can change it then, so its
    /// text is what the first read would make, and the text takes far less memory than the tree. Gives whether the
    /// entry still holds lazy content.
    bool packIfUnshared();
    /// The content as a tree, for as long as the entry holds it so: absent once it is packed.
    const Value& lazyContent() const { return _content; }
    /// Empties and locks the entry.
    void release();

private:
    bool checkWritable() const;
    void pack();

    int _id;
    std::string _text;
    Value _error;
    Value _content;
    LoggerContentType _contentType;
    int _noteType;
    bool _contentIsReportable;
    std::int64_t _stamp;
    bool _isHaveContent = false;
    std::optional<std::string> _packedContent;
    Value _unpackedContent;
    bool _isLocked = false;
};

} // namespace mq
