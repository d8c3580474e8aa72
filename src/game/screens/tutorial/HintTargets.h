#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/DisplayObject.h"

namespace mq::game {

/// What the tutorial's hints need of the card screens. The UIs of those screens implement these.

class CardData;
class CustomButton;

class IDeckHintTarget {
public:
    virtual ~IDeckHintTarget() = default;

    /// Stops the collection's scrolling.
    virtual void clearScroll() = 0;
    /// The tile of a card of the current deck.
    virtual Ref<gpu::DisplayObject> deckTileOf(const Ref<CardData>& card) const = 0;
    /// Sent when a tile was tapped and its selection panel has appeared.
    virtual Signal& useCardShowSignal() = 0;
    /// From now on a touch on the selected card's picture leaves its panel open.
    virtual void removeSelectedCardListeners() = 0;
};

class IUpgradeHintTarget {
public:
    virtual ~IUpgradeHintTarget() = default;

    virtual Ref<CustomButton> upgrateBtn() const = 0;
    /// The card whose upgrade the button offers.
    virtual Ref<CardData> shownCard() const = 0;
    /// Sent when the upgrade has been paid for and sent.
    virtual Signal& cardUpgradeClickSignal() = 0;
};

} // namespace mq::game
