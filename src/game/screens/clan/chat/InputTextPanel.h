#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "util/ShowingScope.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class TBStageText;

/// The bar in which the player types a chat message. It covers the screen, and a tap beside it asks to close it.
class InputTextPanel final : public ShowingPanel<gpu::Sprite> {
public:
    static constexpr int BG_HEIGTH = 150;
    static constexpr int BTN_WIDTH = 200;
    static constexpr int BTN_HEIGTH = 130;

    /// The bar wants to be closed; a text that was not sent stays for the next opening.
    Signal onFocusOut;

    explicit InputTextPanel(Ref<display::TextureCache> cache) : _cache(std::move(cache)) {}

    void load(const Handler<const std::string&>& callback);
    void setSize(int width, int height);

private:
    void init() override;
    void send();
    void onOutsideClick() { onFocusOut.send(); }

    Ref<display::TextureCache> _cache;
    Ref<display::HitArea> _hitArea;
    Ref<gpu::Image> _bg;
    Ref<gpu::Image> _textBg;
    Ref<TBStageText> _input;
    Ref<CustomButton> _sendButton;
    Handler<const std::string&> _callback;
};

} // namespace mq::game
