/*
 * Keeps whole files under two folders, trying the documents folder before the storage folder.
 * Writes, reads and deletions run through `attempt`, which turns a `FileError` into a log entry
 * and a false result, so a caller can go on to the other folder. The text functions convert and
 * leave the rest to the byte functions.
 */
#include "util/ExternalData.h"

#include "platform/storage/Files.h"
#include "util/log/ILogger.h"

namespace mq::ExternalData {

namespace {

/// False, with a log entry, when the operation failed.
template <class Operation> bool attempt(const storage::Path& file, std::string_view verb, Operation operation)
{
    // Only `FileError` is caught; an exception of another type passes on to the caller.
    try {
        operation(file);
        return true;
    } catch (const storage::FileError& error) {
        logger().logError("Failed to " + std::string(verb) + " file " + file.string(), error.what());
        return false;
    }
}

} // namespace

void writeBytes(std::string_view path, ByteView bytes)
{
    const auto write = [bytes](const storage::Path& file) {
        storage::writeFile(file, bytes, storage::WriteMode::ReplacePrivate);
    };
    if (!attempt(storage::documentsFolder() / path, "save", write))
        attempt(storage::storageFolder() / path, "save", write);
}

void writeUTFBytes(std::string_view path, std::string_view text)
{
    writeBytes(path, asBytes(text));
}

std::optional<Bytes> readBytes(std::string_view path)
{
    // Stays empty when no copy exists or when `readFile` throws before the assignment, so both
    // cases give the caller no value.
    std::optional<Bytes> bytes;
    const auto read = [&](const storage::Path& file) { bytes = storage::readFile(file); };
    if (const storage::Path document = storage::documentsFolder() / path; storage::fileExists(document))
        attempt(document, "read", read);
    else if (const storage::Path stored = storage::storageFolder() / path;
             storage::fileExists(stored) && attempt(stored, "read", read) && bytes)
        writeBytes(path, *bytes);
    return bytes;
}

std::optional<std::string> readUTFBytes(std::string_view path)
{
    const std::optional<Bytes> bytes = readBytes(path);
    return bytes ? std::optional(std::string(asText(*bytes))) : std::nullopt;
}

void deleteFile(std::string_view path)
{
    // The result of the first deletion is ignored on purpose of order: a copy left in the storage
    // folder would be found by the next `readBytes` and copied back.
    attempt(storage::documentsFolder() / path, "delete", storage::deleteFile);
    attempt(storage::storageFolder() / path, "delete", storage::deleteFile);
}

bool fileExists(std::string_view path)
{
    return storage::fileExists(storage::documentsFolder() / path) ||
           storage::fileExists(storage::storageFolder() / path);
}

} // namespace mq::ExternalData
