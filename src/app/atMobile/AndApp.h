#pragma once

#include "app/project/App.h"

namespace mq::app {

/// The frame on the device: the game is part of the program, the build must be the store's, and a player is shown the
/// error picture for every uncaught error.
class AndApp : public App {
public:
    /// Any other store version, even an older one, stops the start.
    static constexpr const char* APP_VERSION = "1.0.4 a";

    explicit AndApp(GameFactory gameFactory);

protected:
    void init() override;
    Ref<BasePreloadScreen> createPreloadScreen() override;
    void initMessageBoxManager() override;
    void setupLogSettings() override;
    void createAndInitSAPI() override;
    void createGame(const GameHandler& callback) override;
    void baseMainChainInitHook(ConditionalProcess& chain) override;
    /// A phone has no wheel to capture.
    void enableMouseWheelCapture() override {}
    void onUncaughtError(const Error& error) override;

private:
    void checkVersion(const Handler<>& done) const;

    GameFactory _gameFactory;
};

} // namespace mq::app
