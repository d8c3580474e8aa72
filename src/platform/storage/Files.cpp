/*
 * Reads, writes and deletes files through POSIX calls, turning their failures into FileError with
 * the errno value. A descriptor lives in an OpenFile for the length of one operation. Replacing
 * writes fill a temporary file that is then renamed over the target, while appends go straight to
 * it. The asynchronous calls run the same blocking functions in a later frame and hand a FileError
 * over in the result instead of throwing it.
 */
#include "platform/storage/Files.h"

#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq::storage {

namespace {

// The process's umask still narrows this when a file is created.
constexpr mode_t SHARED_FILE = 0666;
constexpr mode_t PRIVATE_FILE = 0600;

// The default argument is evaluated at the call, so errno is read before the formatting can change
// it.
[[noreturn]] void throwFileError(std::string_view action, const Path& path, int code = errno)
{
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(code)), code);
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t permissions = SHARED_FILE)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, permissions))
    {
        if (_descriptor < 0)
            throwFileError("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    template <class Buffer> Buffer readAll() const
    {
        struct stat status;
        if (fstat(_descriptor, &status) != 0)
            throwFileError("read", _path);
        // This size is the limit: bytes added to the file during the read are left out.
        Buffer content(status.st_size, {});
        for (std::size_t filled = 0; filled < content.size();) {
            // A short read just goes round again. A count of 0 means that the file has shrunk, and
            // cutting the buffer to what was filled also ends the loop.
            const ssize_t count = read(_descriptor, content.data() + filled, content.size() - filled);
            if (count > 0)
                filled += count;
            else if (count == 0)
                content.resize(filled);
            else if (errno != EINTR)
                throwFileError("read", _path);
        }
        return content;
    }

    void writeAll(ByteView content) const
    {
        while (!content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content = content.subspan(count);
            else if (errno != EINTR)
                throwFileError("write", _path);
        }
    }

    void flushToDisk() const
    {
        if (fsync(_descriptor) != 0)
            throwFileError("write", _path);
    }

private:
    Path _path;
    int _descriptor;
};

void replaceFile(const Path& path, ByteView content, bool isPrivate)
{
    // Beside the target, so that the rename stays within one folder; the process id keeps two
    // processes from sharing a temporary file.
    const Path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    // A leftover from an earlier process with the same id would make O_EXCL fail.
    deleteFile(temporary);
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, isPrivate ? PRIVATE_FILE : SHARED_FILE);
        file.writeAll(content);
        // Has to come before the rename, which would otherwise put the new name on content that
        // may not have reached the disk.
        if (isPrivate)
            file.flushToDisk();
        if (rename(temporary.c_str(), path.c_str()) != 0)
            throwFileError("replace", path);
    } catch (const FileError&) {
        // Not deleteFile, which could throw and hide the first error.
        unlink(temporary.c_str());
        throw;
    }
}

template <class Work> void runNextFrame(Work work, const Handler<FileResult&>& onDone)
{
    runtime::callAfterFrames(1, unowned([work = std::move(work), onDone] {
                                 FileResult result;
                                 try {
                                     work(result);
                                 } catch (const FileError& error) {
                                     result.error = error;
                                 }
                                 // Outside the try, so a FileError thrown by the handler is not
                                 // taken for a failure of the work.
                                 onDone(result);
                             }));
}

} // namespace

bool fileExists(const Path& path)
{
    // True for folders too, and false for a link whose target is missing.
    return access(path.c_str(), F_OK) == 0;
}

Bytes readFile(const Path& path)
{
    return OpenFile(path, O_RDONLY).readAll<Bytes>();
}

std::string readFileAsText(const Path& path)
{
    return OpenFile(path, O_RDONLY).readAll<std::string>();
}

void writeFile(const Path& path, ByteView content, WriteMode mode)
{
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    // This overload reports through the error code, so its value is passed on in place of errno.
    if (error)
        throwFileError("make the folder of", path, error.value());
    if (mode == WriteMode::Append)
        OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(content);
    else
        replaceFile(path, content, mode == WriteMode::ReplacePrivate);
}

void deleteFile(const Path& path)
{
    // ENOTDIR means that a parent in the path is not a folder, so nothing can exist below it.
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        throwFileError("delete", path);
}

void readFileAsync(const Path& path, const Handler<FileResult&>& onDone)
{
    runNextFrame([path](FileResult& result) { result.content = readFile(path); }, onDone);
}

void writeFileAsync(const Path& path, Bytes content, WriteMode mode, const Handler<FileResult&>& onDone)
{
    runNextFrame([path, content = std::move(content), mode](FileResult&) { writeFile(path, content, mode); }, onDone);
}

} // namespace mq::storage
