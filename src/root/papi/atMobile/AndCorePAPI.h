#pragma once

#include "app/papi/core/BaseCorePAPI.h"

namespace mq::app {

/// The device's core platform API. The launcher uses it before the application exists.
class AndCorePAPI final : public BaseCorePAPI {
public:
    /// Made on first use.
    static const Ref<AndCorePAPI>& instance();

    AndCorePAPI();

    /// Takes the launch configuration's player id, or a stand-in; the real id replaces either before it is used.
    void overridePid();
    void onGotPlayerId(std::string pid) { _playerID = std::move(pid); }
    std::string locale() const { return "ru"; }

    /// Addresses come from the server, so only web, mail and store addresses are opened.
    void navigateToURL(const std::string& url, const std::string& window) override;
    void restartApplication() override;

private:
    void initPlatform(const PlatformHandler& done) override { done(nullptr, _playerID); }
    bool requestDurationReportsEnabled() const override { return false; }
};

} // namespace mq::app
