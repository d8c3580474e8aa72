#pragma once

#include "platform/gpu/Image.h"

namespace mq::gpu {
class RenderTexture;
}

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class CardSection;

/// The switch between two full decks: still images of the old one fall away while the new one's tiles are dealt in.
/// The images free the old tiles at once, for the collection or for the new deck.
class BattleDeckChangeAnimation final : public Object {
public:
    explicit BattleDeckChangeAnimation(CardSection& deck) : _deck(deck) {}

    /// Replaces the tiles by images, while the old deck is still laid out.
    void prepareForAnimation();
    /// Once the section has borrowed the new deck's tiles.
    void animate();
    /// Ends a running animation in its final state.
    void checkKill();

private:
    void dealIn(int firstSlot, double time, Point fanStart);
    void dropImages();
    void finish();

    CardSection& _deck;
    /// By slot.
    std::vector<Ref<gpu::Image>> _images;
    Ref<gpu::RenderTexture> _snapshot;
    Ref<tween::Timeline> _timeline;
};

} // namespace mq::game
