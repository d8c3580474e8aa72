#pragma once

#include <filesystem>
#include <string>

namespace mq::builder {

/// Draws every picture of the built libraries whose path contains `filter`, with its name, on pages "LIBRARY-N.png".
void writeContactSheets(const std::filesystem::path& content, const std::filesystem::path& folder,
                        const std::string& filter);

} // namespace mq::builder
