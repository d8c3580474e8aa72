#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/tween/DelayedCall.h"

namespace mq::display {
class NativeTextArea;
}

namespace mq::gpu {
class Image;
class TouchEvent;
} // namespace mq::gpu

namespace mq::game {

class UsualHintItem;

/// Shows one message across the screen and one hint bubble (`GameSYS::popUpMessageManager`).
class PopUpMessageManager final : public Object {
public:
    explicit PopUpMessageManager(Ref<gpu::Sprite> layer) : _layer(std::move(layer)) {}

    void onResize(int width, int height);

    /// With 0 seconds it stays until it is hidden or replaced. `dim` adds a veil that catches touches.
    void showMessage(const std::string& text, double seconds = 1, bool dim = false);
    void hideMessage();
    /// The message's display. Whoever fades or scales it must also put it back.
    const Ref<gpu::Sprite>& getDisplay() const;

    /// Hangs below the anchor until the next touch begins.
    void showUsualHint(const std::string& title, const std::string& text, const Ref<gpu::DisplayObject>& anchor);

private:
    void init() override;
    void layOutMessage();
    void placeHint();
    void onStageTouch(gpu::TouchEvent& event);

    Ref<gpu::Sprite> _layer;
    Rectangle _screen;
    Ref<display::NativeTextArea> _label;
    Ref<gpu::Image> _dimmer;
    tween::DelayedCall _pendingHide;
    Ref<UsualHintItem> _hint;
    Weak<gpu::DisplayObject> _hintAnchor;
};

} // namespace mq::game
