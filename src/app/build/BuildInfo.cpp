#include "app/build/BuildInfo.h"

#include "platform/core/Error.h"

#include <fmt/chrono.h>

namespace mq::app {

BuildInfo::BuildInfo(std::string moduleName, std::string developerID, std::int64_t buildStamp)
    : _moduleName(std::move(moduleName)), _developerID(std::move(developerID)), _buildStamp(buildStamp)
{
    if (_developerID.empty())
        throw Error("Developer ID is not set!");
}

std::string BuildInfo::getLogString() const
{
    return fmt::format("{} module : {} {}", _moduleName, _developerID, getBuildStampString());
}

std::string BuildInfo::getBuildStampString() const
{
    const std::time_t seconds = (_buildStamp + MOSCOW_TIMEZONE_OFFSET) / 1000;
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

} // namespace mq::app
