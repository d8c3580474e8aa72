#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mq {

namespace vec {
class Sprite;
}

namespace app {
class IRootLogger;
}

/// What the launcher finds out about this run, for everybody to read. Any layer may include this header.
struct RootSYS {
    static inline std::string projectName;
    static inline std::string platformCode;
    /// The game runs against a test environment.
    static inline bool tryMode = false;
    /// A local developer run.
    static inline bool localMode = false;
    /// The launcher itself: the parent of its own view and later of the application's content.
    static inline Ref<vec::Sprite> rootSprite;
    /// The launch parameters.
    static inline Value startVars;
    /// The launcher's own log; empty again once the application has taken over.
    static inline Ref<app::IRootLogger> logger;
    /// With its slashes: "https://".
    static inline std::string urlProtocol;
    /// The runtime's clock when the launcher reached the stage.
    static inline std::int64_t rootStartStamp = 0;

    static std::optional<std::string> localeName()
    {
        const Value& name = startVars["game"]["authvars"]["locale"];
        return name.hasValue() ? std::optional(name.toString()) : std::nullopt;
    }
};

} // namespace mq
