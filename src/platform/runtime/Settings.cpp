/*
 * Builds the process-wide settings on first use, locating the package beside the program's folder:
 * /opt/mq/bin/game gives /opt/mq/content/package.
 */
#include "platform/runtime/Settings.h"

namespace mq::runtime {

Settings& settings()
{
    static Settings instance = [] {
        Settings defaults;
        defaults.packageFolder = executableFolder().parent_path() / "content" / "package";
        return defaults;
    }();
    return instance;
}

std::filesystem::path executableFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace mq::runtime
