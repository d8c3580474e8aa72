#pragma once

#include <filesystem>
#include <pugixml.hpp>

namespace mq::builder {

/// Reads a source file and puts the children of each file it includes in the place of the first `<include>` that names
/// it. Included paths are relative to `folder`.
pugi::xml_document loadSource(const std::filesystem::path& folder, const std::filesystem::path& file);

/// Runs the source language over the children of `source`: names, loops, conditions and templates. What is left, plain
/// elements with every expression replaced, becomes the children of the returned document.
pugi::xml_document expand(pugi::xml_node source);

} // namespace mq::builder
