#pragma once

#include "app/utils/IMessageBoxManager.h"
#include "platform/vector/Sprite.h"

namespace mq::vec {
class TextField;
}

/// The message boxes of the running game. Neither offers the caller's actions, nor can its box be hidden.
namespace mq::game {

class GpuWindow;

/// For administrators: the text over the whole screen. A click takes it away and toggles the log.
class GameMessageBoxManager final : public vec::Sprite, public app::IMessageBoxManager {
public:
    app::MessageBoxHandle showMessageBox(const app::MessageBoxContent& content) override;
    void hideMessageBox(const app::MessageBoxHandle&) override {}

private:
    void init() override;
    void onClick();

    Ref<vec::TextField> _text;
};

/// For players: whatever has happened, one alert in a run, whose only button restarts the game.
class GameAlertMessageBoxManager final : public Object, public app::IMessageBoxManager {
public:
    app::MessageBoxHandle showMessageBox(const app::MessageBoxContent& content) override;
    void hideMessageBox(const app::MessageBoxHandle&) override {}

private:
    void raiseAboveEverything();

    Ref<GpuWindow> _window;
    bool _wasAsked = false;
};

} // namespace mq::game
