/*
 * Shows a text for a set time by joining its container and scheduling hide() as a delayed call.
 */
#include "app/view/BaseAppPopupMessage.h"

#include "platform/core/Numbers.h"
#include "root/view/PlainLabel.h"
#include "util/calls/IDelayedCallManager.h"

namespace mq::app {

void BaseAppPopupMessage::init()
{
    _field = framed(createPlainLabel({.font = "_sans"}));
    addChild(_field);
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void BaseAppPopupMessage::show(const std::string& text, double seconds)
{
    // Otherwise the earlier timer would cut the new text short: shown for 4 seconds, then again
    // after 3, it would vanish a second later.
    delayedCalls().killAllOf({this, &BaseAppPopupMessage::hide});
    _container->addChild(this);
    setVisible(true);
    _field->setText(text);
    // The field's size can change with its text, so it is centred again.
    centerField();
    delayedCalls().create(seconds, {this, &BaseAppPopupMessage::hide});
}

void BaseAppPopupMessage::hide()
{
    // Drops the pending call when the popup is hidden early.
    delayedCalls().killAllOf({this, &BaseAppPopupMessage::hide});
    setVisible(false);
    removeFromParent();
}

void BaseAppPopupMessage::setLayout(int x, int y, int width, int height)
{
    setX(x);
    setY(y);
    _baseWidth = width;
    _baseHeight = height;
    centerField();
}

void BaseAppPopupMessage::centerField()
{
    _field->setX(trunc32(0.5 * (_baseWidth - _field->width())));
    _field->setY(trunc32(0.5 * (_baseHeight - _field->height())));
}

} // namespace mq::app
