/*
 * Turns pointer events into button state and sends the resulting signals after the button has been
 * brought up to date. The display's listeners set flags, the selection or _state and validate;
 * rebuild() then sizes the button, centres the content, installs or removes the listeners and
 * settles the state; onValidated() finally sends what the flags ask for. The _last fields hold
 * what the previous pass applied, so that a pass redoes only what changed.
 */
#include "display/components/BaseButton.h"

#include "display/components/ShiftKeysState.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>

namespace mq::display {

BaseButton::BaseButton(Ref<Object> display, IDisplaySupport* displaySupport, int width, int height,
                       const Handler<BaseComponent&>& onClick, Ref<BaseComponent> content, bool autoWidth, int minWidth,
                       int hMargin)
    : BaseComponentContainer(std::move(display), displaySupport, width, height), _autoWidth(autoWidth),
      _minWidth(minWidth), _hMargin(hMargin), _content(std::move(content))
{
    onClickSignal.addHandler(onClick);
}

void BaseButton::initialize()
{
    BaseComponentContainer::initialize();
    checkAutoSizeSettings();
    if (_content)
        addChildComponent(_content);
}

// Both on would be a circle: the button's width would come from the content and the content's
// width from the button. The setters can't bring this about, as switchAutoSize() clears the
// opposite.
void BaseButton::checkAutoSizeSettings() const
{
    if (_autoWidth && _contentAutoWidth)
        throw Error("autoWidth and contentAutoWidth can not be set to true both!");
    if (_autoHeight && _contentAutoHeight)
        throw Error("autoHeight and contentAutoHeight can not be set to true both!");
}

void BaseButton::switchAutoSize(bool& setting, bool& opposite, bool on)
{
    // Cleared without a validation of its own, so that the one in change() already sees a
    // consistent pair.
    if (on)
        opposite = false;
    change(setting, on);
}

void BaseButton::resize(double width, double height)
{
    BaseComponentContainer::resize(_autoWidth ? _width : width, _autoHeight ? _height : height);
}

void BaseButton::refreshState()
{
    _needRefreshState = true;
    validate();
}

void BaseButton::rebuild(bool isFirst)
{
    BaseComponentContainer::rebuild(isFirst);
    fitToContent();
    if (_content)
        layOutContent(isFirst);
    updateListeners();

    // The container's own _lastIsEnabled was already brought up to date by the base rebuild(), so
    // the button compares with a separate copy.
    const bool isEnabledChanged = _isEnabled != _lastIsEnabled || isFirst;
    // Pointer handlers set _state before they validate; without one of these causes it must stay
    // as they left it.
    if (isEnabledChanged || _holdenState != _lastHoldenState || _needRefreshState) {
        const bool isHovered = _isEnabled && !isFirst && testDisplayIsHovered();
        _state = _holdenState.value_or(isHovered ? ButtonState::OVER : ButtonState::UP);
    }
    if (isEnabledChanged)
        switchDisplayHandMouseCursor(_isEnabled);

    _lastIsEnabled = _isEnabled;
    _lastHoldenState = _holdenState;
    _needRefreshState = false;
}

void BaseButton::fitToContent()
{
    // With _minWidth 50, _hMargin 10 and content 37 wide this gives max(50, 57) = 57; without
    // content it gives 50.
    if (_autoWidth)
        _width = std::max(_minWidth, 2 * _hMargin + (_content ? trunc32(_content->width()) : 0));
    if (_autoHeight)
        _height = std::max(_minHeight, 2 * _vMargin + (_content ? trunc32(_content->height()) : 0));
}

void BaseButton::layOutContent(bool isFirst)
{
    {
        // Stretching the content makes it report its new size to onChildResized(), and a
        // validate() from there would throw, because this rebuild() is still running.
        _ignoreContentResizedEvent = true;
        const ScopeExit listenAgain([this] { _ignoreContentResizedEvent = false; });
        if (_contentAutoWidth && (isFirst || _width != _lastWidth || _hMargin != _lastHMargin))
            _content->setWidth(_width - 2 * _hMargin);
        if (_contentAutoHeight && (isFirst || _height != _lastHeight || _vMargin != _lastVMargin))
            _content->setHeight(_height - 2 * _vMargin);
    }

    const int contentWidth = trunc32(_content->width());
    const int contentHeight = trunc32(_content->height());
    if (isFirst || _width != _lastWidth || _height != _lastHeight || contentWidth != _lastContentWidth ||
        contentHeight != _lastContentHeight) {
        // Centred in whole units.
        const int left = (_width - contentWidth) / 2;
        // A height of 30 and content of 17 give 6; content of 25 in a height of 20 gives -2, so it
        // sticks out on both sides.
        const int top = (_height - contentHeight) / 2;
        _content->move(left, top);
    }

    _lastWidth = _width;
    _lastHeight = _height;
    _lastContentWidth = contentWidth;
    _lastContentHeight = contentHeight;
    _lastHMargin = _hMargin;
    _lastVMargin = _vMargin;
}

void BaseButton::updateListeners()
{
    if (!_isEnabled) {
        removeListeners();
    } else if (!_clickRef) {
        // A release while the listeners were off went unheard, and a leftover press would show
        // DOWN at the next roll.
        _isPressed = false;
        addClickListener();
        const Ref<Object> display = baseDisplay();
        _rollOverRef = _displaySupport->addRollOverListenerToDisplay(display, {this, &BaseButton::onDisplayRollOver});
        _rollOutRef = _displaySupport->addRollOutListenerToDisplay(display, {this, &BaseButton::onDisplayRollOut});
        _pressRef = _displaySupport->addPressListenerToDisplay(display, {this, &BaseButton::onDisplayPress});
        _unpressRef = _displaySupport->addUnpressListenerToDisplay(display, {this, &BaseButton::onDisplayUnpress});
    } else if (_nativeClickMode != _lastNativeClickMode) {
        removeClickListener();
        addClickListener();
    }
}

void BaseButton::addClickListener()
{
    _lastNativeClickMode = _nativeClickMode;
    _clickRef = _displaySupport->addClickListenerToDisplay(baseDisplay(), {this, &BaseButton::onDisplayClick}, *this,
                                                           _nativeClickMode);
}

void BaseButton::removeClickListener()
{
    _clickRef = _displaySupport->removeClickListenerFromDisplay(baseDisplay(), _clickRef, _lastNativeClickMode);
}

void BaseButton::removeListeners()
{
    // A disabled button comes here on every rebuild() and again on disposal, so a repeated call
    // must do nothing.
    if (!_clickRef)
        return;
    removeClickListener();
    const Ref<Object> display = baseDisplay();
    _rollOverRef = _displaySupport->removeRollOverListenerFromDisplay(display, _rollOverRef);
    _rollOutRef = _displaySupport->removeRollOutListenerFromDisplay(display, _rollOutRef);
    _pressRef = _displaySupport->removePressListenerFromDisplay(display, _pressRef);
    _unpressRef = _displaySupport->removeUnpressListenerFromDisplay(display, _unpressRef);
}

void BaseButton::switchDisplayHandMouseCursor(bool on)
{
    _displaySupport->switchDisplayHandMouseCursor(baseDisplay(), on);
}

bool BaseButton::testDisplayIsHovered() const
{
    return _displaySupport->testDisplayIsHovered(baseDisplay());
}

void BaseButton::onValidated(bool isFirst)
{
    BaseComponentContainer::onValidated(isFirst);
    // The exchange runs even when _isToggle is off, so a selection made then is recorded and not
    // announced later.
    const bool isToggled = std::exchange(_lastValidatedIsSelected, _isSelected) != _isSelected && _isToggle;
    if (isFirst)
        return;
    // The flag falls before the signal goes out: a handler that changes the button runs
    // onValidated() again, which would otherwise send the click a second time.
    if (std::exchange(_needSendClick, false))
        onClickSignal.send(*this);
    if (std::exchange(_needSendPress, false))
        onPressSignal.send(*this);
    if (isToggled)
        onToggleSignal.send(*this);
}

void BaseButton::onChildResized(BaseComponent&)
{
    if (!_ignoreContentResizedEvent)
        validate();
}

void BaseButton::onDisplayClick()
{
    if (_isToggle)
        _isSelected = !_isSelected;
    _needSendClick = true;
    validate();
}

void BaseButton::roll(bool isOver)
{
    if (_holdenState)
        return;
    _isRollOvered = isOver;
    if (_isPressed)
        switchState(ButtonState::DOWN);
    else
        switchState(isOver ? ButtonState::OVER : ButtonState::UP);
}

void BaseButton::onDisplayPress()
{
    _isPressed = true;
    _needSendPress = true;
    // A held state must not move, but the press still has to reach onValidated(), hence the bare
    // validate().
    if (_holdenState)
        validate();
    else
        switchState(ButtonState::DOWN);
}

void BaseButton::onDisplayUnpress()
{
    _isPressed = false;
    if (!_holdenState)
        switchState(ShiftKeysState::isInBounds && _isRollOvered ? ButtonState::OVER : ButtonState::UP);
}

void BaseButton::disposeParts()
{
    // Comes first, while the display that the listeners sit on is still there; dispose() lets go
    // of it after this method.
    removeListeners();
    // Drops only the button's own reference; the container's disposeParts() below disposes the
    // content as a child.
    _content.reset();
    onClickSignal.removeAllHandlers();
    onToggleSignal.removeAllHandlers();
    onPressSignal.removeAllHandlers();
    BaseComponentContainer::disposeParts();
}

} // namespace mq::display
