/*
 * Shows a prompt with a card tile below it and lets the tile be dragged. Touches on the tile move
 * it here, while cardMove tells the listener when a hold begins and ends; where the card lands is
 * decided there.
 */
#include "game/screens/cards/ui/UseCardPanel.h"

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "util/layout/LayoutUtil.h"

#include <cmath>

namespace mq::game {

void UseCardPanel::load(const Ref<CardData>& card)
{
    const auto title = ScreenLabels().addText(*this, "screens.Cards.chooseCard", 48);
    LayoutUtil::moveToCenterX(title, 0);
    title->setY(20);

    _tile = addChild(create<CardItem>(card));
    _tile->load();
    LayoutUtil::moveToCenterX(_tile, 0);
    LayoutUtil::moveBelow(_tile, title, 30);
    _tile->addEventListener(gpu::TOUCH, {this, &UseCardPanel::onTouch});
}

void UseCardPanel::onTouch(gpu::TouchEvent& event)
{
    const gpu::Touch* touch = event.getTouch(_tile);
    // The finger stays with the tile even after the back key has taken this panel away.
    if (!touch || !parent())
        return;

    const Point finger = touch->getLocation(this);
    if (touch->phase == gpu::TouchPhase::Began) {
        // The grip keeps the tile from jumping under the finger. A finger at (50, 80) on a tile at
        // (10, 20) gives (40, 60), and a move to (100, 90) puts the tile at (60, 30).
        const Point grip = finger - _tile->position();
        _grip = {std::trunc(grip.x), std::trunc(grip.y)};
        cardMove.send(true);
    } else if (touch->phase == gpu::TouchPhase::Moved) {
        _tile->setPosition(finger - _grip);
    } else if (touch->phase == gpu::TouchPhase::Ended) {
        cardMove.send(false);
    }
}

} // namespace mq::game
