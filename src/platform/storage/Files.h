#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/core/Handler.h"
#include "platform/storage/Folders.h"

namespace mq::storage {

class FileError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "IOError"; }
};

enum class WriteMode {
    /// Through a temporary file and a rename: whenever the process dies, the file is whole, old or new.
    Replace,
    /// As Replace, for what cannot be fetched again: on the disk before it counts, and readable by its owner only.
    ReplacePrivate,
    Append,
};

bool fileExists(const Path& path);

/// These throw FileError. Writing makes missing folders; deleting a missing file does nothing.
Bytes readFile(const Path& path);
/// The same bytes, for whoever wants them as text: read into it, not copied.
std::string readFileAsText(const Path& path);
void writeFile(const Path& path, ByteView content, WriteMode mode = WriteMode::Replace);
void deleteFile(const Path& path);

struct FileResult {
    /// What a read gave.
    Bytes content;
    std::optional<FileError> error;
};

/// These do their work in the next frame, in the order they were asked for, and then call back.
void readFileAsync(const Path& path, const Handler<FileResult&>& onDone);
void writeFileAsync(const Path& path, Bytes content, WriteMode mode, const Handler<FileResult&>& onDone);

} // namespace mq::storage
