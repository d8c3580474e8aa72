#pragma once

#include "app/utils/IMessageBoxManager.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Sprite.h"

namespace mq::app {

/// Whatever it is asked to show, shows the error picture; a tap on that restarts the application.
class AndAppMessageBoxManager final : public vec::Sprite, public IMessageBoxManager {
public:
    MessageBoxHandle showMessageBox(const MessageBoxContent& content) override;
    void hideMessageBox(const MessageBoxHandle&) override { removeFromParent(); }

private:
    void init() override;

    Ref<vec::Bitmap> _picture;
};

} // namespace mq::app
