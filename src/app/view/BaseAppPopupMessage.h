#pragma once

#include "app/utils/IPopupMessageManager.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"

namespace mq::app {

/// A plain text in the middle of its container, where it is a child only while it is shown. It takes no clicks.
class BaseAppPopupMessage final : public vec::Sprite {
public:
    explicit BaseAppPopupMessage(Weak<vec::Sprite> container) : _container(std::move(container)) {}

    /// Replaces the text that is showing, and starts the time anew.
    void show(const std::string& text, double seconds = 2);
    void hide();
    void setLayout(int x, int y, int width, int height);

private:
    void init() override;
    void centerField();

    Weak<vec::Sprite> _container;
    Ref<vec::TextField> _field;
    int _baseWidth = 0;
    int _baseHeight = 0;
};

class PopupMessageManager final : public IPopupMessageManager {
public:
    explicit PopupMessageManager(Ref<BaseAppPopupMessage> popup) : _popup(std::move(popup)) {}

    void show(const std::string& text, double seconds = 4) override { _popup->show(text, seconds); }

private:
    Ref<BaseAppPopupMessage> _popup;
};

} // namespace mq::app
