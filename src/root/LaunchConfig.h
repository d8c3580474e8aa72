#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace mq::app {

/// The developer's launch switches. They keep their defaults unless a signed "env.cfg" has been applied.
class LaunchConfig {
public:
    static LaunchConfig& instance();

    /// A signed file has been applied.
    bool enabled() const { return _enabled; }
    /// Nothing is switched, `noEncrypt` aside.
    bool isDefault() const;

    /// Whether the file's `sig` passes; one that fails also disables the configuration.
    bool checkConfig(const Value& data);
    /// Applies the file's switches if its `sig` passes.
    void load(const Value& data);
    /// Applies the switches that the launch parameters may carry, if the configuration is enabled.
    void copyFromSocial(const Value& social);

    /// Every switch by name, for the log.
    Value toValue() const;

    static bool getEnabledBySharedObject();
    static void setEnabledInSharedObject(bool value);

    /// Talks to the developer's message proxy for developer methods.
    bool overrideSAPI = false;
    /// Cached launch parameters and libraries are stored in the clear.
    bool noEncrypt = false;
    std::optional<std::string> overridePID;
    /// The player's controller only answers calls: it follows no timer and no pushed event.
    bool autoclient = false;
    std::optional<std::string> resourceQuality = "sd";
    /// The test environment to ask launch parameters of.
    std::optional<std::string> target;
    /// The first screen of the main menu, which clears this once it has been used.
    std::optional<std::string> startIn = "default";
    std::optional<std::string> targetPlatform;
    bool releaseProfile = true;
    bool lazyResourceLoading = false;
    bool disableReconnect = false;
    bool skipTutorial = false;
    bool muteSound = false;
    bool alwaysRender = false;
    bool passiveBot = false;
    bool admin = false;

private:
    void apply(const Value& switches);

    bool _enabled = false;
};

} // namespace mq::app
