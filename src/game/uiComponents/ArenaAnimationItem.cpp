/*
 * Loads the skeletal animation of an arena and runs it frame by frame. load() ends in
 * onLibraryLoaded(), which builds the animation once and then reports; play() and stop() merely
 * join and leave the frame updates, so they may come before the animation is there.
 */
#include "game/uiComponents/ArenaAnimationItem.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/lib/ArenaLibrary.h"
#include "game/utils/EnterFramer.h"
#include "platform/core/Numbers.h"

#include <utility>

namespace mq::game {

void ArenaAnimationItem::load(const ArenaLibItem& arena, const Handler<>& onReady)
{
    _onReady = onReady;
    const std::optional<std::string> url = GameSYS::assets->getAssetUrlByColor(arena.uiAnim);
    if (!url)
        throw Error("An arena's animation has no file");
    GameSYS::gfx->loadAssetLibrary(*url, {this, &ArenaAnimationItem::onLibraryLoaded});
}

void ArenaAnimationItem::onLibraryLoaded(const Ref<display::ExternalAssetLibrary>& library)
{
    if (!_animation)
        createAnimation(*library);
    // Emptied before the call, so a callback that calls load() again does not have its new
    // callback wiped.
    std::exchange(_onReady, {})();
}

void ArenaAnimationItem::createAnimation(display::ExternalAssetLibrary& library)
{
    constexpr double SCALE = 1.33;
    // 750 * 7 / 10 = 525.
    constexpr int GROUND_LINE = BASE_HEIGHT * 7 / 10;

    _animation = library.createFastArmature("obj");
    _animation->animation().gotoAndPlay("ani1");
    // Poses the first frame without moving time on, so that the bounds below are those of the
    // drawn parts.
    _animation->advanceTime(0);
    const Ref<gpu::Sprite> view = addChild(_animation->display());
    view->setScale(SCALE);
    const Rectangle drawn = view->bounds();
    // Moves the drawn top to 0: if it lies at -300, the view goes down by 300.
    view->setY(view->y() - drawn.y);
    _baseWidth = trunc32(drawn.width);
    _arenaY = GROUND_LINE;
}

void ArenaAnimationItem::play()
{
    EnterFramer::addEnterFrameUpdate({this, &ArenaAnimationItem::advance});
}

void ArenaAnimationItem::stop()
{
    EnterFramer::removeEnterFrameUpdate({this, &ArenaAnimationItem::advance});
}

void ArenaAnimationItem::advance(const EnterFrameEvent& frame)
{
    if (_animation)
        _animation->advanceTime(frame.seconds());
}

} // namespace mq::game
