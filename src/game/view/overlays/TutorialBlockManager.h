#pragma once

#include "platform/gpu/Sprite.h"

namespace mq::display {
class NativeSprite;
}

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class HitAreaWithHoles;

/// The overlay through which the tutorial guides the player (`GameSYS::tutorialBlockManager`): a touch shield with
/// holes, a veil with a clear spot, a hand cursor and a greeting. Points are the stage's; sizes are design units.
class TutorialBlockManager final : public Object {
public:
    explicit TutorialBlockManager(Ref<gpu::Sprite> layer) : _layer(std::move(layer)) {}

    void onResize(int width, int height);

    /// Stands the picture on the bottom of the screen for that time, then hides the whole overlay.
    void showStartImg(const Ref<gpu::DisplayObject>& picture, Point startPosition, int seconds,
                      const Handler<>& onShowDone);

    /// Drags upward from the point again and again; every touch passes.
    void showFirstCardCursor(const Ref<gpu::DisplayObject>& cursor, Point point, int moveTime);
    /// Nudges at the point. Near the right edge the cursor is mirrored and moved left by `flipShift`.
    void showSimpleCursor(const Ref<gpu::DisplayObject>& cursor, Point point, double flipShift = 0);
    void hideCursor();

    /// Cuts a hole into the shield.
    void addBlock(Point topLeft, double width, double height);
    /// Veils all but a circle around a thing of that size, and blocks the back key.
    void showDark(Point center, double width, double height);
    /// Shows the overlay: only the holes can be touched, and no swipe changes the tab.
    void showWithBlock();
    void hide();

private:
    void init() override;
    void placeCursor(Ref<gpu::DisplayObject> cursor, Point home);
    void removeDark();

    Ref<gpu::Sprite> _layer;
    Ref<gpu::Sprite> _scaleLayer;
    Ref<HitAreaWithHoles> _shield;
    Ref<display::NativeSprite> _veil;
    Ref<gpu::DisplayObject> _cursor;
    Ref<tween::Timeline> _cursorMotion;
    int _width = 0;
    int _height = 0;
};

} // namespace mq::game
