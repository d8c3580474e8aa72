#pragma once

#include "platform/core/Layoutable.h"
#include "platform/core/Ref.h"

namespace mq::gpu {
class RenderLayer;
}

namespace mq::display {

class BaseComponent;
class BaseComponentContainer;

/// Drives one display object of either display list. Position and size are whole pixels: setters cut fractions off.
class IComponent : public Layoutable {
public:
    virtual BaseComponentContainer* parentComponent() const = 0;
    virtual Ref<Object> baseDisplay() const = 0;

    /// The component's own setting; a disabled ancestor disables it as well.
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool isEnabled) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;

    /// These two change both values for the price of one validation.
    virtual void move(double x, double y) = 0;
    virtual void resize(double width, double height) = 0;

    virtual void removeFromParentComponent() = 0;
    /// For good; a second call throws.
    virtual void dispose() = 0;
};

class IComponentContainer {
public:
    virtual ~IComponentContainer() = default;

    virtual void addChildComponent(Ref<BaseComponent> child) = 0;
    virtual void removeChildComponent(Ref<BaseComponent> child) = 0;
};

/// A container that lines its children up.
class IBox {
public:
    virtual ~IBox() = default;

    virtual int spacing() const = 0;
    virtual void setSpacing(int spacing) = 0;
};

/// A component of the GPU list that can be drawn through a render layer.
class IRenderLayerComponent {
public:
    virtual ~IRenderLayerComponent() = default;

    virtual void setRenderLayer(const Ref<gpu::RenderLayer>& layer) = 0;
};

class IRenderLayerComponentContainer {
public:
    virtual ~IRenderLayerComponentContainer() = default;

    /// Reaches the children that the container has now, and those of nested containers.
    virtual void setRenderLayerToChildren(const Ref<gpu::RenderLayer>& layer) = 0;
};

} // namespace mq::display
