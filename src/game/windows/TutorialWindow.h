#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"

namespace mq::game {

/// Explains the battle's HUD to a new player, with captions over a picture of it.
class TutorialWindow final : public FramedWindow, public ITutorialWindow {
public:
    void load(const Handler<>& onClosed) override { _callback = onClosed; }

private:
    void init() override;
    void addBubbleCaption(const char* key, Point place);
    void onCloseClick();

    Handler<> _callback;
};

} // namespace mq::game
