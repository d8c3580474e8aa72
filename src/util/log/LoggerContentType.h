#pragma once

namespace mq {

/// What a log entry carries besides its text.
enum class LoggerContentType {
    NONE,
    /// A tree, turned into JSON when it is logged.
    OBJECT,
    /// A tree, turned into JSON only if somebody reads the entry, and in the state it has then.
    OBJECT_LAZYPACKING,
    STRING,
    /// A text that already is JSON.
    JSON,
};

} // namespace mq
