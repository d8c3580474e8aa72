#pragma once

#include "platform/core/Bytes.h"

#include <optional>
#include <string>

/// The player's own files, by paths relative to the documents folder; the storage folder stands in when that cannot
/// be written. The files are replaced whole and readable by their owner only. Failures are logged, never thrown.
namespace mq::ExternalData {

void writeBytes(std::string_view path, ByteView bytes);
void writeUTFBytes(std::string_view path, std::string_view text);

/// A file found only in the storage folder is copied to the documents folder.
std::optional<Bytes> readBytes(std::string_view path);
std::optional<std::string> readUTFBytes(std::string_view path);

/// Deletes both copies.
void deleteFile(std::string_view path);
bool fileExists(std::string_view path);

} // namespace mq::ExternalData
