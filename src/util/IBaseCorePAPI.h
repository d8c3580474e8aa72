#pragma once

#include <string>

namespace mq {

/// The application's access to the platform it runs on (`AppSYS::corePAPI`).
class IBaseCorePAPI {
public:
    virtual ~IBaseCorePAPI() = default;

    /// The platform code, such as "and".
    virtual std::string code() const = 0;
    /// The player's id on the platform; empty until it is known.
    virtual std::string playerID() const = 0;
    virtual void navigateToURL(const std::string& url, const std::string& window = "_blank") = 0;
    /// Whether new calls to the platform may start.
    virtual bool externalProcessesEnabled() const = 0;
    virtual void restartApplication() = 0;
};

} // namespace mq
