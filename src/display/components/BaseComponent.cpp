/*
 * Runs the life of a component. init() checks what the constructor stored, lets subclasses set up
 * and makes the first validation; later, setters that find a real change call validate(). That
 * runs rebuild() under a guard, then onValidated(), which reports moves and resizes to the parent.
 * Visibility and alpha bypass all this and live in the display alone.
 */
#include "display/components/BaseComponent.h"

#include "display/components/BaseComponentContainer.h"
#include "display/components/displaySupport/IDisplaySupport.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"

#include <fmt/format.h>

namespace mq::display {

namespace {

/// Stores both values; true when either was different.
bool assignPair(int& first, int& second, int newFirst, int newSecond)
{
    const bool differs = first != newFirst || second != newSecond;
    first = newFirst;
    second = newSecond;
    return differs;
}

} // namespace

BaseComponent::BaseComponent(Ref<Object> display, IDisplaySupport* displaySupport, int width, int height)
    : _width(width), _height(height), _displaySupport(displaySupport), _display(std::move(display))
{
}

void BaseComponent::init()
{
    if (!_display)
        throw Error("'display' is required");
    if (!_displaySupport)
        throw Error("'displaySupport' is required");
    checkDisplay(_display, *_displaySupport);
    initialize();
    // Raised only after initialize(), so that properties set there are stored without a pass each
    // and go into one first validation.
    _constructionComplete = true;
    validate();
}

void BaseComponent::checkDisplay(const Ref<Object>& display, const IDisplaySupport& displaySupport) const
{
    if (!displaySupport.testDisplayIsValid(display))
        throw Error(fmt::format("displaySupport ({}) is not compatible with display", displaySupport.name()));
}

void BaseComponent::move(double x, double y)
{
    // Truncation comes before the comparison: at x 10, a move to 10.9 with the same y changes
    // nothing.
    if (assignPair(_x, _y, trunc32(x), trunc32(y)))
        validate();
}

void BaseComponent::resize(double width, double height)
{
    if (assignPair(_width, _height, trunc32(width), trunc32(height)))
        validate();
}

bool BaseComponent::visible() const
{
    return _displaySupport->getDisplayVisible(_display);
}

void BaseComponent::setVisible(bool visible)
{
    _displaySupport->setDisplayVisible(_display, visible);
}

double BaseComponent::alpha() const
{
    return _displaySupport->getDisplayAlpha(_display);
}

void BaseComponent::setAlpha(double alpha)
{
    _displaySupport->setDisplayAlpha(_display, alpha);
}

void BaseComponent::validate()
{
    if (!_constructionComplete || _isDisposed)
        return;
    if (_rebuildInProgress)
        throw Error("Can't validate while rebuild method in progress");

    // A handler or the parent may drop the last reference to this component during the pass.
    const Ref<BaseComponent> keepAlive = this;
    const bool isFirst = !std::exchange(_firstValidationDone, true);
    {
        _rebuildInProgress = true;
        // Cleared also when rebuild() throws, and before onValidated(), whose handlers may
        // validate again.
        const ScopeExit clearGuard([this] { _rebuildInProgress = false; });
        rebuild(isFirst);
    }
    onValidated(isFirst);
}

void BaseComponent::rebuild(bool isFirst)
{
    _isEnabled = _isEnabledByOwnSetter && _isEnabledByParentComponents;
    // assignPair() stands first so that it stores the position in the first pass too; isFirst then
    // writes even 0, 0, which looks unchanged.
    if (assignPair(_lastX, _lastY, _x, _y) || isFirst)
        setDisplayXY(_x, _y);
}

void BaseComponent::setDisplayXY(int x, int y)
{
    _displaySupport->setDisplayXY(_display, x, y);
}

void BaseComponent::onValidated(bool isFirst)
{
    // Both pairs are stored before the parent hears of anything, so a validation nested in its
    // reaction reports only its own changes. The first pass just sets the baseline.
    const bool isMoved = assignPair(_lastValidatedX, _lastValidatedY, _x, _y);
    const bool isResized = assignPair(_lastValidatedWidth, _lastValidatedHeight, _width, _height);
    const Ref<BaseComponentContainer> parent = _parentComponent.lock();
    if (isFirst || !parent)
        return;
    if (isMoved)
        parent->onChildMoved(*this);
    // onChildMoved() may have taken this component out of the parent.
    if (isResized && parent == parentComponent())
        parent->onChildResized(*this);
}

void BaseComponent::doSetParent(BaseComponentContainer* parent, bool isParentEnabled)
{
    if (parent == parentComponent())
        return;
    _parentComponent = parent;
    _isEnabledByParentComponents = isParentEnabled;
    validate();
}

void BaseComponent::removeFromParentComponent()
{
    if (_parentComponent)
        _parentComponent->removeChildComponent(this);
}

void BaseComponent::dispose()
{
    if (_isDisposed)
        throw Error("Component has been allready disposed!");
    const Ref<BaseComponent> keepAlive = this;
    // Set before the teardown: it makes validate() idle and tells a container to dispose its
    // children. The display goes last, since the steps before still need it.
    _isDisposed = true;
    disposeParts();
    removeFromParentComponent();
    disposeDisplay();
    _display.reset();
}

void BaseComponent::disposeDisplay()
{
    _displaySupport->disposeDisplay(_display);
}

} // namespace mq::display
