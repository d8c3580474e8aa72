#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// The device's folders: below the home setting, or else the user's XDG folders. They are made by the first write.
namespace mq::storage {

using Path = std::filesystem::path;

/// Private to the application: the cache and the local stores.
Path storageFolder();
/// Shared with the user; outlives the application.
Path documentsFolder();
/// The installed package.
Path applicationFolder();

/// The place of `relative` in `folder`, or nothing when it would lie outside. For names that come from outside.
std::optional<Path> resolveInside(const Path& folder, std::string_view relative);

} // namespace mq::storage
