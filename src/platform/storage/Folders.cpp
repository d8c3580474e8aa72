/*
 * Works out folder paths from the settings, with GLib's user folders as the fallback, and creates
 * nothing on the disk.
 */
#include "platform/storage/Folders.h"

#include "platform/runtime/Settings.h"

#include <glib.h>

namespace mq::storage {

Path storageFolder()
{
    const Path& home = runtime::settings().home;
    return home.empty() ? Path(g_get_user_data_dir()) / "moonquarry" : home / "storage";
}

Path documentsFolder()
{
    if (const Path& home = runtime::settings().home; !home.empty())
        return home / "documents";
    // Null when the user has no documents folder configured.
    const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    return documents ? Path(documents) : Path(g_get_home_dir()) / "Documents";
}

Path applicationFolder()
{
    return runtime::settings().packageFolder;
}

std::optional<Path> resolveInside(const Path& folder, std::string_view relative)
{
    if (relative.find('\0') != relative.npos)
        return std::nullopt;
    // A leading slash is only a doubled separator here, as it would be in a joined text.
    const Path inner = Path(relative).relative_path().lexically_normal();
    // Normalising gathers surplus ".." parts at the front, so checking the first is enough:
    // "a/../b" becomes "b", while "a/../../b" becomes "../b" and is refused. So is "a/..", the
    // folder itself.
    if (inner.empty() || inner == "." || *inner.begin() == "..")
        return std::nullopt;
    return folder / inner;
}

} // namespace mq::storage
