/*
 * Runs the tutorial overlay: a touch shield with holes, a gradient veil, a moving cursor and a
 * greeting picture. Each piece stores its anchor and the stage point where it was last put; a
 * frame handler compares the two while the overlay is visible and lays everything out again once
 * one has drifted. The shield, cursor and greeting live in a scaled layer in design units, while
 * the veil lies outside it and is drawn in stage pixels. Adding a piece does not in itself show
 * the overlay: showWithBlock, showFirstCardCursor or showStartImg does that, and hide clears the
 * holes, veil and cursor together.
 */
#include "game/view/overlays/TutorialBlockManager.h"

#include "frameworks/gpu/NativeSprite.h"
#include "game/utils/EnterFramer.h"
#include "game/view/BackStackManager.h"
#include "game/view/DesignSpace.h"
#include "game/view/SwapController.h"
#include "game/view/overlays/HitAreaWithHoles.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Timeline.h"
#include "util/layout/LayoutUtil.h"

#include <cmath>
#include <numbers>

namespace mq::game {

namespace {

/// Stage pixels that a target may drift, rounding aside, before its pieces are put anew.
constexpr double LEAST_MOVE = 0.5;

} // namespace

TutorialAnchor::TutorialAnchor(const Ref<gpu::DisplayObject>& target, Point local, Point shift)
    : _target(target), _follows(true), _local(local), _shift(shift)
{
}

std::optional<Point> TutorialAnchor::stagePoint() const
{
    // A bare stage point was stored as the shift, so it is the whole answer.
    if (!_follows)
        return _shift;
    const auto target = _target.lock();
    if (!target || !target->stage())
        return std::nullopt;
    // The shift is added after the conversion, so the target's scale does not touch it. With the
    // target's origin at x 100, scale 2, local x 10 and shift 5, the result is 100 + 20 + 5 = 125.
    return target->localToGlobal(_local) + _shift;
}

bool TutorialBlockManager::Placement::hasMoved() const
{
    // An anchor with no known point counts as unmoved, so its piece stays where it was last put.
    // From x 100, a drift to 100.4 is ignored and one to 100.6 is not.
    const auto now = anchor.stagePoint();
    return now && (std::abs(now->x - placedAt.x) > LEAST_MOVE || std::abs(now->y - placedAt.y) > LEAST_MOVE);
}

void TutorialBlockManager::init()
{
    _layer->setVisible(false);
    _scaleLayer = _layer->addChild(create<gpu::Sprite>());
    _shield = _scaleLayer->addChild(create<HitAreaWithHoles>(1, 1));
    _veil = create<display::NativeSprite>();
    _veil->setTouchable(false);
    // Screens lay themselves out in their own time, after a resize too, so the targets are watched every frame. The
    // overlay lasts the whole game and its script spans screens, so this has no showing to end with; it does nothing
    // while the overlay is hidden.
    EnterFramer::addEnterFrameUpdate({this, &TutorialBlockManager::followTargets});
}

void TutorialBlockManager::onResize(int width, int height)
{
    _width = width;
    _height = height;
    const Rectangle screen = designRectangle(width, height);
    _scaleLayer->setScale(designScale(height));
    _shield->setWidth(screen.width);
    _shield->setHeight(screen.height);
    // Comes last, because the pieces are converted through the new scale and the greeting stands
    // on the shield's new bottom edge.
    relayout();
}

void TutorialBlockManager::followTargets(const EnterFrameEvent&)
{
    if (!_layer->visible())
        return;
    const bool moved = std::ranges::any_of(_holes, [](const Hole& hole) { return hole.corner.hasMoved(); }) ||
                       (_dark && _dark->center.hasMoved()) || (_cursor && _cursor->point.hasMoved()) ||
                       (_greeting && _greeting->start.hasMoved());
    // Only on a real move: a relayout restarts the cursor's motion, so doing it each frame would
    // hold the cursor at its start.
    if (moved)
        relayout();
}

void TutorialBlockManager::relayout()
{
    cutHoles();
    if (_dark) {
        _dark->center.update();
        drawVeil(*_dark);
    }
    placeCursor();
    placeGreeting();
}

void TutorialBlockManager::showStartImg(const Ref<gpu::DisplayObject>& picture, const TutorialAnchor& startPosition,
                                        int seconds, const Handler<>& onShowDone)
{
    _layer->setVisible(true);
    _scaleLayer->addChild(picture);
    _greeting = Greeting{picture, Placement(startPosition)};
    placeGreeting();

    const auto end = [this, picture, onShowDone] {
        picture->removeFromParent();
        // Another greeting may have replaced this one during the delay; its record must not be
        // dropped with this picture.
        if (_greeting && _greeting->picture == picture)
            _greeting.reset();
        // The overlay is hidden before the handler runs, so a handler that shows the next step is
        // not undone.
        _layer->setVisible(false);
        onShowDone();
    };
    tween::delayedCall(seconds, {this, end});
}

void TutorialBlockManager::placeGreeting()
{
    if (!_greeting)
        return;
    _greeting->start.update();
    // Only x comes from the anchor; the height on the screen is set by the shield's bottom edge.
    _greeting->picture->setX(_scaleLayer->globalToLocal(_greeting->start.placedAt).x);
    LayoutUtil::moveToSameBottom(_greeting->picture, _shield);
}

void TutorialBlockManager::showFirstCardCursor(const Ref<gpu::DisplayObject>& cursor, const TutorialAnchor& point,
                                               int moveTime)
{
    showCursor({.picture = cursor, .point = Placement(point), .moveTime = moveTime});
    _layer->setVisible(true);
    // With the layer untouchable the shield catches nothing, and the player can make the gesture
    // that the cursor shows.
    _layer->setTouchable(false);
}

void TutorialBlockManager::showSimpleCursor(const Ref<gpu::DisplayObject>& cursor, const TutorialAnchor& point,
                                            double flipShift)
{
    showCursor({.picture = cursor, .point = Placement(point), .flipShift = flipShift});
}

void TutorialBlockManager::showCursor(Cursor cursor)
{
    hideCursor();
    _cursor = std::move(cursor);
    _scaleLayer->addChild(_cursor->picture);
    placeCursor();
}

void TutorialBlockManager::placeCursor()
{
    if (!_cursor)
        return;
    // The old motion still aims at the former place and would pull the cursor back there, so it
    // ends before a new one is built.
    stopCursor();
    Cursor& shown = *_cursor;
    shown.point.update();
    const Point home = _scaleLayer->globalToLocal(shown.point.placedAt);
    if (const std::optional<int> moveTime = shown.moveTime)
        startDrag(shown, home, *moveTime);
    else
        startNudge(shown, home);
}

void TutorialBlockManager::startDrag(const Cursor& shown, Point home, int moveTime)
{
    constexpr double STROKE = 600;
    const Ref<gpu::DisplayObject>& cursor = shown.picture;
    cursor->setPosition(home);
    _cursorMotion = create<tween::Timeline>();
    _cursorMotion->setRepeat(tween::REPEAT_FOREVER);
    // The stroke is in design units: from home y 900 the cursor rises to 300, then starts again
    // from 900.
    _cursorMotion->to(cursor, moveTime, 0).y(home.y - STROKE);
    _cursorMotion->play();
}

void TutorialBlockManager::startNudge(const Cursor& shown, Point home)
{
    constexpr double NUDGE = 30;
    constexpr double NUDGE_TIME = 0.5;
    const Ref<gpu::DisplayObject>& cursor = shown.picture;
    const Point point = shown.point.placedAt;
    // Compared in stage pixels, hence the scale on the cursor's width. At x 700 on a stage 720
    // wide, a cursor of 100 at scale 0.5 would reach 750, so it is mirrored and nudges to the
    // left.
    const bool isMirrored = point.x + cursor->width() * _scaleLayer->scale() > _width;
    const double direction = isMirrored ? -1 : 1;
    if (isMirrored)
        home.x -= shown.flipShift;

    cursor->setScaleX(direction);
    cursor->setPosition(home);
    _cursorMotion = create<tween::Timeline>();
    _cursorMotion->setRepeat(tween::REPEAT_FOREVER);
    _cursorMotion->to(cursor, NUDGE_TIME, 0).x(home.x + direction * NUDGE).y(home.y - NUDGE);
    // The way back ends at home, so the endless repeat shows no jump.
    _cursorMotion->to(cursor, NUDGE_TIME, NUDGE_TIME).x(home.x).y(home.y);
    _cursorMotion->play();
}

void TutorialBlockManager::stopCursor()
{
    tween::kill(_cursorMotion);
    _cursorMotion = nullptr;
}

void TutorialBlockManager::hideCursor()
{
    stopCursor();
    // The record is emptied as it is read, so hiding twice, or with no cursor shown, removes
    // nothing.
    if (const std::optional<Cursor> shown = std::exchange(_cursor, std::nullopt))
        _scaleLayer->removeChild(shown->picture);
}

void TutorialBlockManager::addBlock(const TutorialAnchor& topLeft, double width, double height)
{
    _holes.push_back({Placement(topLeft), width, height});
    cutHoles();
}

void TutorialBlockManager::cutHoles()
{
    // The holes are kept in the shield's own units, which a resize changes against the stage, so
    // they are all rebuilt from their anchors. Width and height are design units already and need
    // no conversion.
    _shield->clearHoles();
    for (Hole& hole : _holes) {
        hole.corner.update();
        const Point corner = _shield->globalToLocal(hole.corner.placedAt);
        _shield->addHole({corner.x, corner.y, hole.width, hole.height});
    }
}

void TutorialBlockManager::showDark(const TutorialAnchor& center, double width, double height)
{
    // Takes back the former veil's block on the back key first, so that blocks and releases stay
    // paired.
    removeDark();
    _dark = Veil{Placement(center), width, height};
    drawVeil(*_dark);
    // Index 0 puts the veil beneath the scaled layer, leaving the cursor and greeting undimmed.
    _layer->addChildAt(_veil, 0);
    BackStackManager::instance()->addBlock();
}

void TutorialBlockManager::drawVeil(const Veil& dark)
{
    // On the gradient's scale from 0 at the centre to 255 at the rim.
    constexpr int CLEAR_UNTIL = 150;
    constexpr int DARK_FROM = 220;
    const Point center = dark.center.placedAt;
    // The floating-point factor must stay in front: DARK_FROM / CLEAR_UNTIL by itself is an
    // integer division and gives 1. For a thing of 300 by 200 at scale 0.5 the diameter is about
    // 311 pixels, clear for the first 150/255 of its radius, about 92 pixels.
    const double diameter =
        std::numbers::sqrt2 * std::max(dark.width, dark.height) * DARK_FROM / CLEAR_UNTIL * _scaleLayer->scale();

    _veil->graphics.clear();
    _veil->graphics.beginGradientFill({.kind = vec::Gradient::Kind::Radial,
                                       .from = center,
                                       .to = center + Point{diameter / 2, 0},
                                       .stops = {{0, 0, 0}, {0, 0, CLEAR_UNTIL}, {0, 0.6, DARK_FROM}}});
    _veil->graphics.drawRect(0, 0, _width, _height);
    _veil->graphics.endFill();
    _veil->refresh();
}

void TutorialBlockManager::removeDark()
{
    // Without a veil there is no block to release, so this returns before removeBlock; hide and
    // showDark can call it at any time.
    if (!std::exchange(_dark, std::nullopt))
        return;
    _veil->removeFromParent();
    _veil->graphics.clear();
    BackStackManager::instance()->removeBlock();
}

void TutorialBlockManager::showWithBlock()
{
    _layer->setVisible(true);
    _layer->setTouchable(true);
    SwapController::globalBlock = true;
}

void TutorialBlockManager::hide()
{
    hideCursor();
    removeDark();
    _holes.clear();
    _shield->clearHoles();
    _layer->setVisible(false);
    _layer->setTouchable(false);
    SwapController::globalBlock = false;
}

bool TutorialBlockManager::isBlocking() const
{
    return _layer->visible() && _layer->touchable() && _layer->stage();
}

std::vector<TutorialBlockManager::Opening> TutorialBlockManager::openings() const
{
    std::vector<Opening> openings;
    for (const Hole& hole : _holes) {
        const Point corner = hole.corner.placedAt;
        // The size is in design units, so the far corner goes through the shield and back to the
        // stage. With the shield at half scale, a hole of 100 by 50 is reported as 50 by 25.
        const Point farCorner = _shield->localToGlobal(_shield->globalToLocal(corner) + Point{hole.width, hole.height});
        openings.push_back(
            {{corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y}, hole.corner.anchor.target()});
    }
    return openings;
}

} // namespace mq::game
