#pragma once

#include <cstdint>
#include <string>

namespace mq::app {

struct AppDeveloper {
    static constexpr const char* ID = "quarry";
};

struct GameDeveloper {
    static constexpr const char* ID = AppDeveloper::ID;
};

/// Who built a module and when, for the log and the reports.
class BuildInfo {
public:
    static constexpr std::int64_t MOSCOW_TIMEZONE_OFFSET = 10'800'000;

    /// The stamp is in milliseconds since 1970. Throws when the developer id is empty.
    BuildInfo(std::string moduleName, std::string developerID, std::int64_t buildStamp);

    const std::string& developerID() const { return _developerID; }
    /// "APP module : quarry 2017-02-14 10:57:44"
    std::string getLogString() const;
    /// Always at UTC+3, which is how the server's reports are read.
    std::string getBuildStampString() const;

private:
    std::string _moduleName;
    std::string _developerID;
    std::int64_t _buildStamp;
};

} // namespace mq::app
