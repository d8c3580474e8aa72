#pragma once

#include "display/components/BaseComponent.h"

#include <vector>

namespace mq::display {

/// A component that owns others, holds their displays in its own, and hands its enabled state down to them.
class BaseComponentContainer : public BaseComponent, public IComponentContainer {
public:
    using BaseComponent::BaseComponent;

    /// Takes the child from its old container. A child that is already here keeps its place.
    void addChildComponent(Ref<BaseComponent> child) override;
    void removeChildComponent(Ref<BaseComponent> child) override;
    virtual void removeChildComponents();

protected:
    void checkDisplay(const Ref<Object>& display, const IDisplaySupport& displaySupport) const override;
    void rebuild(bool isFirst) override;
    /// Disposes the children.
    void disposeParts() override;

    virtual void addChildComponentDisplay(BaseComponent& child);
    virtual void removeChildComponentDisplay(BaseComponent& child);

    virtual void onChildAdded(BaseComponent&) {}
    virtual void onChildRemoved(BaseComponent&) {}
    /// In place of onChildRemoved when all go at once.
    virtual void onChildrenRemoved() {}
    /// These two also come while the container's own rebuild() moves a child, and it must not validate then.
    virtual void onChildMoved(BaseComponent&) {}
    virtual void onChildResized(BaseComponent&) {}

    std::vector<Ref<BaseComponent>> _childComponents;

private:
    friend class BaseComponent;

    void detach(BaseComponent& child);

    bool _lastIsEnabled = false;
};

} // namespace mq::display
