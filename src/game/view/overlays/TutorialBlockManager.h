#pragma once

#include "platform/gpu/Sprite.h"

#include <optional>

namespace mq::display {
class NativeSprite;
}

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class HitAreaWithHoles;
struct EnterFrameEvent;

/// A point of the stage that moves with a display object: `local` in the object's own units, then `shift` pixels of
/// the stage. Made from a bare stage point, it stays where it is.
class TutorialAnchor {
public:
    explicit TutorialAnchor(Point stagePoint) : _shift(stagePoint) {}
    TutorialAnchor(const Ref<gpu::DisplayObject>& target, Point local, Point shift = {});

    /// None while the object is gone or off the stage: where it will be is not known then.
    std::optional<Point> stagePoint() const;
    /// What the point follows, if anything.
    Ref<gpu::DisplayObject> target() const { return _target.lock(); }

private:
    Weak<gpu::DisplayObject> _target;
    bool _follows = false;
    Point _local;
    Point _shift;
};

/// The overlay through which the tutorial guides the player (`GameSYS::tutorialBlockManager`): a touch shield with
/// holes, a veil with a clear spot, a hand cursor and a greeting. Points are the stage's; sizes are design units.
///
/// Every piece keeps the anchor it was placed by, so that a resize, or a new layout of the screen beneath, takes the
/// holes, the clear spot and the hand along with what they point at.
class TutorialBlockManager final : public Object {
public:
    /// A hole as it stands: its place in the stage's pixels and what it was cut for, if it follows anything.
    struct Opening {
        Rectangle place;
        Ref<gpu::DisplayObject> target;
    };

    explicit TutorialBlockManager(Ref<gpu::Sprite> layer) : _layer(std::move(layer)) {}

    void onResize(int width, int height);

    /// Stands the picture on the bottom of the screen for that time, then hides the whole overlay.
    void showStartImg(const Ref<gpu::DisplayObject>& picture, const TutorialAnchor& startPosition, int seconds,
                      const Handler<>& onShowDone);
    void showStartImg(const Ref<gpu::DisplayObject>& picture, Point startPosition, int seconds,
                      const Handler<>& onShowDone)
    {
        showStartImg(picture, TutorialAnchor(startPosition), seconds, onShowDone);
    }

    /// Drags upward from the point again and again; every touch passes.
    void showFirstCardCursor(const Ref<gpu::DisplayObject>& cursor, const TutorialAnchor& point, int moveTime);
    void showFirstCardCursor(const Ref<gpu::DisplayObject>& cursor, Point point, int moveTime)
    {
        showFirstCardCursor(cursor, TutorialAnchor(point), moveTime);
    }
    /// Nudges at the point. Near the right edge the cursor is mirrored and moved left by `flipShift`.
    void showSimpleCursor(const Ref<gpu::DisplayObject>& cursor, const TutorialAnchor& point, double flipShift = 0);
    void showSimpleCursor(const Ref<gpu::DisplayObject>& cursor, Point point, double flipShift = 0)
    {
        showSimpleCursor(cursor, TutorialAnchor(point), flipShift);
    }
    void hideCursor();

    /// Cuts a hole into the shield.
    void addBlock(const TutorialAnchor& topLeft, double width, double height);
    void addBlock(Point topLeft, double width, double height) { addBlock(TutorialAnchor(topLeft), width, height); }
    /// Veils all but a circle around a thing of that size, and blocks the back key.
    void showDark(const TutorialAnchor& center, double width, double height);
    void showDark(Point center, double width, double height) { showDark(TutorialAnchor(center), width, height); }
    /// Shows the overlay: only the holes can be touched, and no swipe changes the tab.
    void showWithBlock();
    void hide();

    /// Whether the overlay is up and catches every touch outside its holes.
    bool isBlocking() const;
    std::vector<Opening> openings() const;

private:
    /// A piece's anchor and the stage point at which the piece was last put.
    struct Placement {
        TutorialAnchor anchor;
        Point placedAt;

        explicit Placement(const TutorialAnchor& from) : anchor(from), placedAt(from.stagePoint().value_or(Point{})) {}
        bool hasMoved() const;
        void update() { placedAt = anchor.stagePoint().value_or(placedAt); }
    };
    struct Hole {
        Placement corner;
        double width;
        double height;
    };
    struct Veil {
        Placement center;
        double width;
        double height;
    };
    struct Cursor {
        Ref<gpu::DisplayObject> picture;
        Placement point;
        /// A drag cursor strokes for that many seconds; a nudging one has none.
        std::optional<int> moveTime;
        double flipShift = 0;
    };
    struct Greeting {
        Ref<gpu::DisplayObject> picture;
        Placement start;
    };

    void init() override;
    void followTargets(const EnterFrameEvent& frame);
    void relayout();
    void cutHoles();
    void drawVeil(const Veil& dark);
    void placeGreeting();
    void showCursor(Cursor cursor);
    void placeCursor();
    void startDrag(const Cursor& shown, Point home, int moveTime);
    void startNudge(const Cursor& shown, Point home);
    void stopCursor();
    void removeDark();

    Ref<gpu::Sprite> _layer;
    Ref<gpu::Sprite> _scaleLayer;
    Ref<HitAreaWithHoles> _shield;
    Ref<display::NativeSprite> _veil;
    Ref<tween::Timeline> _cursorMotion;
    std::vector<Hole> _holes;
    std::optional<Veil> _dark;
    std::optional<Cursor> _cursor;
    std::optional<Greeting> _greeting;
    int _width = 0;
    int _height = 0;
};

} // namespace mq::game
