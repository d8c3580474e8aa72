#pragma once

#include <optional>
#include <string>

namespace mq::game {

/// A user's avatar as a platform reports it. This game's platforms have none.
class AvatarInfo {
public:
    std::optional<std::string> getURL(int /*size*/) const { return std::nullopt; }
};

} // namespace mq::game
