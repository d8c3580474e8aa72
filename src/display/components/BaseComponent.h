#pragma once

#include "display/components/IComponent.h"
#include "platform/core/Signal.h"

namespace mq::display {

class IDisplaySupport;

/// Sent with the component that owns it.
using ComponentSignal = Signal1<BaseComponent&>;

/// The base of all components. Every real change of a property validates at once: rebuild() brings the display up to
/// date, then onValidated() tells whoever needs to know. A component must not change itself from its own rebuild().
class BaseComponent : public Object, public IComponent {
public:
    BaseComponent(Ref<Object> display, IDisplaySupport* displaySupport, int width = 0, int height = 0);

    BaseComponentContainer* parentComponent() const override { return _parentComponent.get(); }
    Ref<Object> baseDisplay() const override { return _display; }

    double x() const override { return _x; }
    double y() const override { return _y; }
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setX(double x) override { move(x, _y); }
    void setY(double y) override { move(_x, y); }
    void setWidth(double width) override { resize(width, _height); }
    void setHeight(double height) override { resize(_width, height); }
    void move(double x, double y) override;
    void resize(double width, double height) override;

    bool isEnabled() const override { return _isEnabledByOwnSetter; }
    void setIsEnabled(bool isEnabled) override { change(_isEnabledByOwnSetter, isEnabled); }
    bool visible() const override;
    void setVisible(bool visible) override;
    double alpha() const override;
    void setAlpha(double alpha) override;

    void removeFromParentComponent() override;
    void dispose() final;
    bool isDisposed() const { return _isDisposed; }

protected:
    virtual void checkDisplay(const Ref<Object>& display, const IDisplaySupport& displaySupport) const;
    /// Sets defaults and makes parts, base class first. The first validation follows and applies it all.
    virtual void initialize() {}
    /// Overrides call their base first. They may overwrite `_width` and `_height`.
    virtual void rebuild(bool isFirst);
    virtual void setDisplayXY(int x, int y);
    /// The place to send signals: their handlers may change the component again.
    virtual void onValidated(bool isFirst);
    /// Releases what the subclass holds, then calls the base. Nothing validates any more.
    virtual void disposeParts() {}
    virtual void disposeDisplay();

    /// Does nothing before the construction is complete and once the disposal has begun.
    void validate();

    /// Stores a different value and validates.
    template <class T> void change(T& property, const T& value)
    {
        if (property == value)
            return;
        property = value;
        validate();
    }

    int _x = 0;
    int _y = 0;
    int _width;
    int _height;
    /// Enabled by its own setting and by all its ancestors, as of the last rebuild.
    bool _isEnabled = false;
    IDisplaySupport* const _displaySupport;

private:
    friend class BaseComponentContainer;

    void init() final;
    void doSetParent(BaseComponentContainer* parent, bool isParentEnabled);
    void doSetIsEnabledByParentComponents(bool isEnabled) { change(_isEnabledByParentComponents, isEnabled); }

    Ref<Object> _display;
    Weak<BaseComponentContainer> _parentComponent;
    bool _isEnabledByOwnSetter = true;
    bool _isEnabledByParentComponents = true;
    int _lastX = 0;
    int _lastY = 0;
    int _lastValidatedX = 0;
    int _lastValidatedY = 0;
    int _lastValidatedWidth = 0;
    int _lastValidatedHeight = 0;
    bool _constructionComplete = false;
    bool _firstValidationDone = false;
    bool _rebuildInProgress = false;
    bool _isDisposed = false;
};

} // namespace mq::display
