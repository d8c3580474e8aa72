/*
 * Reads, writes, lists and hashes files for the pipeline, and turns failed reads and writes into
 * exceptions that name the path.
 */
#include "pipeline/Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <openssl/sha.h>

namespace fs = std::filesystem;

namespace mq::builder {

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    std::string bytes(fs::file_size(path), '\0');
    // A file that yields fewer bytes than its size said fails here rather than coming back padded
    // with zeros.
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    if (fs::exists(path) && readFile(path) == bytes)
        return;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush makes buffered bytes reach the file before the check; an error in the destructor
    // would go unnoticed. A file that could not be opened fails here too.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> listFiles(const fs::path& folder)
{
    std::vector<std::string> paths;
    if (!fs::is_directory(folder))
        return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(folder).string());
    }
    // The iterator's order is unspecified, so sorting is what makes the list repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::string digest(std::string_view bytes)
{
    unsigned char sum[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum);
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

} // namespace mq::builder
