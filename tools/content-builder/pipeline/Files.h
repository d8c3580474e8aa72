#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mq::builder {

std::string readFile(const std::filesystem::path& path);

/// Creates the folders on the way. A file that already holds these bytes keeps its time stamp.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file below a folder, as sorted paths relative to it; none when the folder is missing.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

/// SHA-256 in hexadecimal.
std::string digest(std::string_view bytes);

} // namespace mq::builder
