#pragma once

#include "app/IBaseGame.h"

#include <optional>

namespace mq::game {

class BaseGameManager;

/// The game as the application frame starts it. It hands everything on to the game manager.
class BaseGameModule : public Object, public app::IBaseGame {
public:
    /// The module's build time in milliseconds since 1970.
    static constexpr std::int64_t STAMP = 1487059064634;

    void setLayout(int x, int y, int width, int height) override;
    Ref<IAsyncProcess> getInitProcess(const DataProxy& authData) override;
    /// An empty sprite: all that the game shows is on the GPU display list.
    Ref<vec::Sprite> getView() override;
    void start() override;
    void processDebugCommand(const std::string&) override {}

protected:
    virtual Ref<BaseGameManager> createGameManager() = 0;

private:
    void init() override;

    Ref<BaseGameManager> _manager;
    /// The width and height given while there was no manager.
    std::optional<std::pair<int, int>> _initLayout;
};

class AndGameModule final : public BaseGameModule {
public:
    /// The factory to launch the client with.
    static Ref<app::IBaseGame> make() { return create<AndGameModule>(); }

private:
    Ref<BaseGameManager> createGameManager() override;
};

} // namespace mq::game
