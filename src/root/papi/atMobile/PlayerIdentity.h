#pragma once

#include "platform/core/Handler.h"

#include <optional>
#include <string>

namespace mq::app {

/// The player's id with the web service's signature of it: the account's only credential.
struct PlayerIdentity {
    std::string pid;
    std::string pidsig;
};

/// Where the identity is kept from one start to the next.
namespace IdFile {

inline constexpr const char* PATH = "Tamberlyn/Moonquarry.id";

/// Nothing when the file is absent or cannot be opened. Throws for one that holds no identity.
std::optional<PlayerIdentity> read();
void write(const PlayerIdentity& identity);

} // namespace IdFile

/// Asks the id generator at `url` for a new identity. The fourth failure ends in an uncaught error.
void generateIdentity(const std::string& url, const Handler<const PlayerIdentity&>& callback);

} // namespace mq::app
