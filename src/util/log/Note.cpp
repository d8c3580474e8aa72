/*
 * Carries an entry from writable to locked and turns its content into JSON text. The setters work
 * until lock or release. Locking checks the content against its type and packs it, except for a
 * lazy tree that something else still shares, which waits for packedContent or packIfUnshared.
 * Packing gives up the original value, and unpackedContent reads the text back when asked.
 */
#include "util/log/Note.h"

#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "util/log/ILogger.h"

#include <limits>
#include <utility>

namespace mq {

namespace {

int takeNoteId()
{
    // After the largest int the ids start again at 0.
    static int next = 0;
    return std::exchange(next, next == std::numeric_limits<int>::max() ? 0 : next + 1);
}

/// Logging never fails, so a tree that has no JSON form (it contains itself) is logged as the reason why.
std::string toLoggedJson(const Value& value)
{
    try {
        return toJson(value);
    } catch (const Error& error) {
        // The reason is written as JSON too, so that fromLoggedJson can read it back.
        return toJson(error.what());
    }
}

Value fromLoggedJson(const std::string& json)
{
    try {
        return parseJson(json);
    } catch (const JsonError&) {
        return json;
    }
}

Value copyOfError(const Value& error)
{
    // The round trip through JSON detaches the copy, so later changes to the error do not show in
    // the entry.
    return error.truthy() ? fromLoggedJson(toLoggedJson(error)) : Value();
}

bool checkContentType(LoggerContentType type, const Value& content)
{
    const auto require = [](bool suits, const char* complaint) {
        // The warning has type NONE and no content, so it passes this check itself and causes no
        // further warning.
        if (!suits)
            logger().logWarning(complaint);
        return suits;
    };
    switch (type) {
    case LoggerContentType::NONE:
        return require(!content.truthy(), "LoggerContentType warning: NONE must be a NULL!");
    case LoggerContentType::OBJECT:
    case LoggerContentType::OBJECT_LAZYPACKING:
        // Content that is not truthy fails without a warning, and lock then makes the type NONE.
        return content.truthy();
    case LoggerContentType::STRING:
        return require(content.isString(), "LoggerContentType warning: STRING must be a String!");
    case LoggerContentType::JSON:
        return require(content.isString(), "LoggerContentType warning: JSON must be a String!");
    }
    return require(false, "LoggerContentType warning: contentType isn't a LoggerContentType");
}

} // namespace

Note::Note(std::string text, const Value& error, Value content, LoggerContentType contentType, int noteType,
           bool reportable)
    : _id(takeNoteId()), _text(std::move(text)), _error(copyOfError(error)), _content(std::move(content)),
      _contentType(contentType), _noteType(noteType), _contentIsReportable(reportable), _stamp(runtime::getTimer())
{
}

void Note::setText(std::string text)
{
    if (checkWritable())
        _text = std::move(text);
}

void Note::setError(const Value& error)
{
    if (checkWritable())
        _error = copyOfError(error);
}

void Note::setContent(Value content)
{
    if (checkWritable())
        _content = std::move(content);
}

void Note::setContentType(LoggerContentType contentType)
{
    if (checkWritable())
        _contentType = contentType;
}

void Note::setNoteType(int noteType)
{
    if (checkWritable())
        _noteType = noteType;
}

void Note::setContentIsReportable(bool reportable)
{
    if (checkWritable())
        _contentIsReportable = reportable;
}

const std::optional<std::string>& Note::packedContent()
{
    if (_contentType == LoggerContentType::OBJECT_LAZYPACKING && _content.truthy()) {
        _contentType = LoggerContentType::OBJECT;
        pack();
    }
    return _packedContent;
}

bool Note::holdsLazyContent() const
{
    return _isLocked && _contentType == LoggerContentType::OBJECT_LAZYPACKING && _content.truthy();
}

bool Note::packIfUnshared()
{
    if (holdsLazyContent() && _content.isSoleCopy())
        packedContent();
    // True keeps the entry in the processor's queue for another look.
    return holdsLazyContent();
}

const Value& Note::unpackedContent()
{
    if (_unpackedContent.isAbsent())
        if (const std::optional<std::string>& packed = packedContent())
            _unpackedContent = fromLoggedJson(*packed);
    return _unpackedContent;
}

void Note::lock()
{
    if (std::exchange(_isLocked, true))
        return;
    // Read before packing, which empties _content.
    const bool hasContent = _content.truthy();
    // An entry packed before it was locked has no _content left, and the check would reset its
    // type to NONE. A number 5 given as STRING draws a warning and becomes OBJECT, so it is packed
    // as JSON.
    if (!_packedContent && !checkContentType(_contentType, _content))
        _contentType = hasContent ? LoggerContentType::OBJECT : LoggerContentType::NONE;
    if (hasContent && _contentType != LoggerContentType::OBJECT_LAZYPACKING)
        pack();
    _isHaveContent = _error.truthy() || hasContent || _packedContent;
    packIfUnshared();
}

void Note::release()
{
    _text.clear();
    _error = _content = _unpackedContent = {};
    _packedContent.reset();
    _isHaveContent = false;
    // Locked, so that later writes are refused with a warning.
    _isLocked = true;
}

bool Note::checkWritable() const
{
    if (_isLocked)
        logger().logWarning("Note error: attempt to write in locked Note!");
    return !_isLocked;
}

void Note::pack()
{
    // Taken out of the entry, so its hold on the tree ends with this call.
    const Value content = std::exchange(_content, {});
    _packedContent = _contentType == LoggerContentType::JSON ? content.toString() : toLoggedJson(content);
}

} // namespace mq
