#pragma once

#include "platform/core/Value.h"
#include "util/SexType.h"

namespace mq::app {

/// What the platform knows of the player, for the "authorize" request.
struct SAPIAuthData {
    std::string firstName;
    std::string lastName;
    std::optional<SexType> sex;
    std::string birthInfo;
    std::string avatar;
    std::string country;
    std::string city;
    std::optional<std::vector<std::string>> appFriendPIDs;
    /// -1 while unknown.
    int friendCount = -1;

    /// The request's parameters; what is unknown is left out.
    Value toParams() const;
};

} // namespace mq::app
