#pragma once

#include "game/GUI/windows/IWindow.h"
#include "game/view/IBackStackObject.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The base of every dialog: modal, centred and unique, popping in and out, and deaf to the back key.
///
/// A dialog overrides init(), calls this one first, builds itself in design units and sets `_baseWidth` and
/// `_baseHeight`. What it subscribes or asks for while it is open goes through showing(), which ends it all when the
/// close effect has finished.
class GpuWindow : public gpu::Sprite,
                  public IWindow,
                  public ILayoutMeasurable,
                  public IBackStackObject,
                  public ShowingHolder {
public:
    Signal onInitialize;
    bool canCloseByBackButton = false;

    /// With the close effect.
    virtual void close();
    bool tryBack() override { return canCloseByBackButton; }
    /// From its loading or opening to the end of its close.
    ShowingScope& showing() final { return _showing; }

    int baseWidth() const override { return trunc32(_baseWidth); }
    int baseHeight() const override { return trunc32(_baseHeight); }

    bool isCreated() const override { return _isCreated; }
    bool isModal() const override { return _isModal; }
    bool isResident() const override { return _isResident; }
    bool isCentered() const override { return _isCentered; }
    bool isUnique() const override { return _isUnique; }
    Ref<IWindowFX> openFX() const override { return _openFX; }
    Ref<IWindowFX> closeFX() const override { return _closeFX; }
    double priority() const override { return _priority; }
    void setPriority(double priority) { _priority = priority; }

    void preOpen() override;
    void postOpen() override;
    void preClose() override;
    void postClose() override;
    void centerWindow(const Rectangle& area) override;

protected:
    void init() override;
    /// Chooses the effects; an empty override leaves the dialog without any.
    virtual void initAnimation();
    virtual void onInitCompleted() { onInitialize.send(); }
    virtual void creationComplete();
    /// Around each effect.
    virtual void preAnimationHandler() {}
    virtual void postAnimationHandler() {}

    bool _isResident = false;
    bool _isModal = true;
    bool _isCentered = true;
    bool _isCreated = false;
    bool _isUnique = true;
    Ref<IWindowFX> _openFX;
    Ref<IWindowFX> _closeFX;
    double _priority = 0;
    double _baseWidth = 0;
    double _baseHeight = 0;

private:
    ShowingScope _showing;
};

} // namespace mq::game
