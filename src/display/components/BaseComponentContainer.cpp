/*
 * Keeps the child list, the parent links and the nesting of the displays in step, and passes the
 * enabled state down. An added child leaves its old container, enters the list, gets its parent
 * and then its display, and only then does onChildAdded() run. Removal takes the child off the
 * list and detaches it before its callback.
 */
#include "display/components/BaseComponentContainer.h"

#include "display/components/displaySupport/IDisplaySupport.h"
#include "platform/core/Error.h"
#include "util/ObjUtil.h"

#include <fmt/format.h>

namespace mq::display {

void BaseComponentContainer::checkDisplay(const Ref<Object>& display, const IDisplaySupport& displaySupport) const
{
    BaseComponent::checkDisplay(display, displaySupport);
    if (!displaySupport.testDisplayContainerIsValid(display)) {
        throw Error(fmt::format("{} is not a valid display container for '{}' displaySupport",
                                ObjUtil::getSimpleClassName(*display), displaySupport.name()));
    }
}

void BaseComponentContainer::rebuild(bool isFirst)
{
    BaseComponent::rebuild(isFirst);
    if (_isEnabled != _lastIsEnabled || isFirst) {
        // Iterates over a copy, since each child may validate here and a reaction to that may
        // alter the list.
        for (const Ref<BaseComponent>& child : std::vector(_childComponents))
            child->doSetIsEnabledByParentComponents(_isEnabled);
    }
    _lastIsEnabled = _isEnabled;
}

void BaseComponentContainer::addChildComponent(Ref<BaseComponent> child)
{
    if (!child)
        throw Error("'child' must not be null");
    if (child == this)
        throw Error("Can't add self as a child!");
    // A cycle would keep this very walk from ending.
    for (const BaseComponent* ancestor = parentComponent(); ancestor; ancestor = ancestor->parentComponent()) {
        if (child == ancestor)
            throw Error("'child' must not be parent (or grand-parent etc) of this component container");
    }
    if (child->parentComponent() == this)
        return;

    child->removeFromParentComponent();
    // Listed before doSetParent(), because that validates the child, which may already report to
    // this container.
    _childComponents.push_back(child);
    child->doSetParent(this, _isEnabled);
    addChildComponentDisplay(*child);
    onChildAdded(*child);
}

void BaseComponentContainer::removeChildComponent(Ref<BaseComponent> child)
{
    if (std::erase(_childComponents, child) == 0)
        return;
    detach(*child);
    onChildRemoved(*child);
}

void BaseComponentContainer::removeChildComponents()
{
    // The list is emptied first, so callbacks during the loop find no children; the exchanged copy
    // keeps them alive meanwhile.
    for (const Ref<BaseComponent>& child : std::exchange(_childComponents, {})) {
        detach(*child);
        if (isDisposed())
            child->dispose();
    }
    onChildrenRemoved();
}

void BaseComponentContainer::detach(BaseComponent& child)
{
    // Passes true so that a loose component is enabled by its own setting alone.
    child.doSetParent(nullptr, true);
    removeChildComponentDisplay(child);
}

void BaseComponentContainer::addChildComponentDisplay(BaseComponent& child)
{
    _displaySupport->addDisplayToParent(child.baseDisplay(), baseDisplay());
}

void BaseComponentContainer::removeChildComponentDisplay(BaseComponent& child)
{
    _displaySupport->removeDisplayFromParent(child.baseDisplay());
}

void BaseComponentContainer::disposeParts()
{
    removeChildComponents();
    BaseComponent::disposeParts();
}

} // namespace mq::display
