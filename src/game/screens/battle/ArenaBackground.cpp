/*
 * Stacks an arena's picture, its clip and a shadow, and advances the clip on frame events between
 * show() and hide(). A set _clip is the mark that an arena is on show: hide() and centerOn() do
 * nothing without it, and show() can replace one arena by another because it hides first.
 */
#include "game/screens/battle/ArenaBackground.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/StarMC.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/utils/EnterFramer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ArenaBackground::init()
{
    _picture = addChild(create<gpu::Image>());
    _shadow = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_shadow_02()));
}

void ArenaBackground::show(const ArenaLibItem& arena)
{
    hide();
    _picture->setTexture(GameSYS::assets->getAssetByColor(arena.bg, AssetLibItem::COLOR_NONE)->getTexture("bg"));
    _picture->readjustSize();

    _clip = GameSYS::assets->getAssetByColor(arena.bgAnim, AssetLibItem::COLOR_NONE)->createStarMC("bg");
    // Index 1 puts the clip above the picture and below the shadow.
    addChildAt(_clip->display(), 1);
    _clip->gotoAndPlay("ani1", {.playTimes = 0});
    EnterFramer::addEnterFrameUpdate(_shown, {this, &ArenaBackground::onFrame});
}

void ArenaBackground::hide()
{
    if (!_clip)
        return;
    // Frame events stop first, because onFrame() uses _clip without a test.
    _shown.close();
    removeChild(_clip->display());
    std::exchange(_clip, nullptr)->dispose();
}

void ArenaBackground::centerOn(const Rectangle& visibleArea)
{
    if (!_clip)
        return;
    LayoutUtil::moveToSameCenter(_picture, visibleArea);
    LayoutUtil::setSameSize(_shadow, DESIGN);
    LayoutUtil::moveToSameCenter(_shadow, visibleArea);
    // The clip takes the picture's position, so it has to be placed after the picture has moved.
    _clip->display()->setPosition(_picture->position());
}

void ArenaBackground::onFrame(const EnterFrameEvent& event)
{
    _clip->advanceTime(event.seconds());
}

} // namespace mq::game
