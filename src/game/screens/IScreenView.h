#pragma once

#include "game/screens/ScreenKind.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// A full screen, as the root view sees it. The operations are listed in the order of a visit.
class IScreenView : public gpu::Sprite {
public:
    virtual ScreenKind kind() const = 0;

    /// Must call `onReady` exactly once, now or later, unless it gives up through GameView::abandonSwitch().
    virtual void prepare(const Handler<>& onReady) = 0;
    virtual void onShow() = 0;
    /// In pixels; after every onShow(), and whenever the size changes.
    virtual void onResize(int width, int height) = 0;
    virtual void onAnimationFinished() = 0;
    /// May come twice in a row, and after a prepare() that no visit followed.
    virtual void onHide() = 0;
};

/// False for no screen.
template <class Screen> bool isScreen(const Ref<Screen>& screen, ScreenKind kind)
{
    const Ref<IScreenView> view = screen.template as<IScreenView>();
    return view && view->kind() == kind;
}

} // namespace mq::game
