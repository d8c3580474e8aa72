#include "game/view/overlays/TutorialBlockManager.h"

#include "frameworks/gpu/NativeSprite.h"
#include "game/view/BackStackManager.h"
#include "game/view/DesignSpace.h"
#include "game/view/SwapController.h"
#include "game/view/overlays/HitAreaWithHoles.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Timeline.h"
#include "util/layout/LayoutUtil.h"

#include <numbers>

namespace mq::game {

void TutorialBlockManager::init()
{
    _layer->setVisible(false);
    _scaleLayer = _layer->addChild(create<gpu::Sprite>());
    _shield = _scaleLayer->addChild(create<HitAreaWithHoles>(1, 1));
    _veil = create<display::NativeSprite>();
    _veil->setTouchable(false);
}

void TutorialBlockManager::onResize(int width, int height)
{
    _width = width;
    _height = height;
    const Rectangle screen = designRectangle(width, height);
    _scaleLayer->setScale(designScale(height));
    _shield->setWidth(screen.width);
    _shield->setHeight(screen.height);
}

void TutorialBlockManager::showStartImg(const Ref<gpu::DisplayObject>& picture, Point startPosition, int seconds,
                                        const Handler<>& onShowDone)
{
    _layer->setVisible(true);
    _scaleLayer->addChild(picture);
    picture->setX(_scaleLayer->globalToLocal(startPosition).x);
    LayoutUtil::moveToSameBottom(picture, _shield);

    const auto end = [this, picture, onShowDone] {
        picture->removeFromParent();
        _layer->setVisible(false);
        onShowDone();
    };
    tween::delayedCall(seconds, {this, end});
}

void TutorialBlockManager::placeCursor(Ref<gpu::DisplayObject> cursor, Point home)
{
    hideCursor();
    _cursor = _scaleLayer->addChild(std::move(cursor));
    _cursor->setPosition(home);
    _cursorMotion = create<tween::Timeline>();
    _cursorMotion->setRepeat(tween::REPEAT_FOREVER);
}

void TutorialBlockManager::showFirstCardCursor(const Ref<gpu::DisplayObject>& cursor, Point point, int moveTime)
{
    constexpr double STROKE = 600;
    const Point home = _scaleLayer->globalToLocal(point);
    placeCursor(cursor, home);
    _layer->setVisible(true);
    _layer->setTouchable(false);
    _cursorMotion->to(cursor, moveTime, 0).y(home.y - STROKE);
    _cursorMotion->play();
}

void TutorialBlockManager::showSimpleCursor(const Ref<gpu::DisplayObject>& cursor, Point point, double flipShift)
{
    constexpr double NUDGE = 30;
    constexpr double NUDGE_TIME = 0.5;
    const bool isMirrored = point.x + cursor->width() * _scaleLayer->scale() > _width;
    const double direction = isMirrored ? -1 : 1;
    const Point home = _scaleLayer->globalToLocal(point) - Point{isMirrored ? flipShift : 0, 0};

    placeCursor(cursor, home);
    cursor->setScaleX(direction);
    _cursorMotion->to(cursor, NUDGE_TIME, 0).x(home.x + direction * NUDGE).y(home.y - NUDGE);
    _cursorMotion->to(cursor, NUDGE_TIME, NUDGE_TIME).x(home.x).y(home.y);
    _cursorMotion->play();
}

void TutorialBlockManager::hideCursor()
{
    tween::kill(_cursorMotion);
    if (_cursor)
        _scaleLayer->removeChild(std::exchange(_cursor, nullptr));
}

void TutorialBlockManager::addBlock(Point topLeft, double width, double height)
{
    const Point corner = _shield->globalToLocal(topLeft);
    _shield->addHole({corner.x, corner.y, width, height});
}

void TutorialBlockManager::showDark(Point center, double width, double height)
{
    // On the gradient's scale from 0 at the centre to 255 at the rim.
    constexpr int CLEAR_UNTIL = 150;
    constexpr int DARK_FROM = 220;
    const double diameter =
        std::numbers::sqrt2 * std::max(width, height) * DARK_FROM / CLEAR_UNTIL * _scaleLayer->scale();

    removeDark();
    _veil->graphics.beginGradientFill({.kind = vec::Gradient::Kind::Radial,
                                       .from = center,
                                       .to = center + Point{diameter / 2, 0},
                                       .stops = {{0, 0, 0}, {0, 0, CLEAR_UNTIL}, {0, 0.6, DARK_FROM}}});
    _veil->graphics.drawRect(0, 0, _width, _height);
    _veil->graphics.endFill();
    _veil->refresh();
    _layer->addChildAt(_veil, 0);
    BackStackManager::instance()->addBlock();
}

void TutorialBlockManager::removeDark()
{
    if (!_veil->parent())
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
    _shield->clearHoles();
    _layer->setVisible(false);
    _layer->setTouchable(false);
    SwapController::globalBlock = false;
}

} // namespace mq::game
