#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// An empty speech bubble. The own one has its tail on the right, the opponent's on the left.
class ChatAnimItem final : public gpu::Sprite {
public:
    /// Between the body's edge and what it holds.
    static constexpr int PADDING = 20;

    explicit ChatAnimItem(bool isOwn) : _isOwn(isOwn) {}

    void setSize(double contentWidth);
    const Ref<gpu::Image>& body() const { return _body; }

private:
    void init() override;

    const bool _isOwn;
    Ref<gpu::Image> _body;
    Ref<gpu::Image> _tail;
};

} // namespace mq::game
