#pragma once

#include <filesystem>
#include <string>

namespace mq::test {

/// The root of the repository.
std::filesystem::path sourceFolder();
/// Where the content builder put its output.
std::filesystem::path builtContentFolder();
/// build/screenshots/, made on first use.
std::filesystem::path screenshotFolder();

/// A new, empty folder in the system's temporary folder, whose name begins with `prefix`.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

} // namespace mq::test
