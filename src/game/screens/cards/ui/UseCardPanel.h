#pragma once

#include "game/screens/cards/ui/CardItem.h"
#include "platform/gpu/Touch.h"

namespace mq::game {

/// The card that waits for a place in the deck, under a prompt. Its tile follows the finger. Both are centred on the
/// panel's origin.
class UseCardPanel final : public gpu::Sprite {
public:
    /// True when the tile is picked up, false when it is let go.
    Signal1<bool> cardMove;

    void load(const Ref<CardData>& card);
    const Ref<CardItem>& card() const { return _tile; }

private:
    void onTouch(gpu::TouchEvent& event);

    Ref<CardItem> _tile;
    Point _grip;
};

} // namespace mq::game
