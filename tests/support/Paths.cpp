/*
 * Locates the project's folders from where the test program lies, so the current directory does
 * not matter, and makes folders and reads files for tests.
 */
#include "tests/support/Paths.h"

#include "platform/core/Error.h"
#include "platform/runtime/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mq::test {

std::filesystem::path sourceFolder()
{
    // canonical resolves links and dots, and throws when the folder does not exist.
    return std::filesystem::canonical(runtime::executableFolder() / MQ_SOURCE_FROM_BIN);
}

std::filesystem::path builtContentFolder()
{
    // A program in out/bin finds out/content.
    return runtime::executableFolder().parent_path() / "content";
}

std::filesystem::path screenshotFolder()
{
    const std::filesystem::path folder = sourceFolder() / "build" / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path makeTemporaryFolder(const std::string& prefix)
{
    std::string path = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    // Replaces the six X's inside the string itself, so `path` then holds the real name. Nothing
    // here removes the folder later.
    if (!mkdtemp(path.data()))
        throw Error("Cannot make " + path);
    return path;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("Cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace mq::test
