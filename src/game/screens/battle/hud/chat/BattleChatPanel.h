#pragma once

#include "platform/gpu/Sprite.h"

namespace mq::game {

/// The quick chat: a row of emotes above six phrases. The emotes' pictures rise 70 units above its origin.
class BattleChatPanel final : public gpu::Sprite {
public:
    /// `close` is called after each message sent.
    explicit BattleChatPanel(const Handler<>& close = {}) : _close(close) {}

private:
    void init() override;

    const Handler<> _close;
};

} // namespace mq::game
