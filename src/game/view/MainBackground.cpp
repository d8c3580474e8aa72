/*
 * Shows an arena's picture with a shadow over it, fitted to the screen and shifted sideways by the
 * current segment. The picture comes from the arena's asset library, which is loaded first when it
 * is not at hand, so a change may take effect after the call has returned. Changes of size,
 * segment and segment count all end in placeHorizontally, which keeps picture and shadow at the
 * same x.
 */
#include "game/view/MainBackground.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/AssetLibrary.h"
#include "game/view/GameView.h"
#include "platform/tween/Tween.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void MainBackground::init()
{
    _image = addChild(create<gpu::Image>());
    _shade = addChild(create<gpu::Image>());
}

void MainBackground::changeTexture(const Ref<ArenaLibItem>& arena, double seconds)
{
    const auto show = [this, seconds](const GFXAssets::Library& library) {
        showPicture(library->createTexture("bg"), seconds);
    };
    if (const auto library = GameSYS::assets->getEALByAsset(arena->uiAnim))
        show(library);
    else
        GameSYS::gfx->loadAssetLibrary(GameSYS::assets->getAssetUrlByColor(arena->uiAnim).value_or(""), {this, show});
}

void MainBackground::showPicture(const Ref<gpu::Texture>& texture, double seconds)
{
    // The old picture goes underneath with the same matrix, so the new one fades in over it and
    // not over an empty screen. It is removed when the fade ends.
    if (seconds > 0) {
        const auto old = create<gpu::Image>(_image->texture());
        old->setTransformationMatrix(_image->transformationMatrix());
        addChildAt(old, 0);
        tween::to(_image, seconds).alpha(0, 1).onComplete({this, [old] { old->removeFromParent(); }});
    }
    const bool wasEmpty = !_image->texture();
    _image->setTexture(texture);
    _image->readjustSize();
    // Later pictures take over the first one's scale, but that one has none to take.
    if (wasEmpty)
        onResize(GameView::instance()->baseWidth(), GameView::instance()->baseHeight());
}

void MainBackground::onShow()
{
    if (const auto& arena = Player::instance()->rate.arena(); arena && arena->uiAnim && arena->uiAnim->title != "Main")
        changeTexture(arena);
    if (!_shade->texture())
        _shade->setTexture(GameSYS::textures->bg.bg_shadow_01());
    onResize(GameView::instance()->baseWidth(), GameView::instance()->baseHeight());
}

void MainBackground::onResize(int width, int height)
{
    if (!_image->texture())
        return;
    // Back to the picture's own size first, so that the fit does not build on the scale of an
    // earlier one.
    _image->setScale(1);
    _image->readjustSize();
    LayoutUtil::touchFromOutside(_image, LayoutBox(0, 0, width, height));
    LayoutUtil::moveToCenterY(_image, LayoutUtil::halfOf(height));
    _shade->setWidth(_image->width());
    _shade->setHeight(height);
    placeHorizontally();
}

void MainBackground::placeHorizontally()
{
    const int screenWidth = GameView::instance()->baseWidth();
    // A picture narrower than the screen has nothing to scroll, so it is centred whatever the
    // segment.
    if (_image->width() < screenWidth)
        LayoutUtil::moveToCenterX(_image, LayoutUtil::halfOf(screenWidth));
    else
        _image->setX(getImageXBySegment(_segment));
    _shade->setX(_image->x());
}

void MainBackground::setParalaxXSegmentsCount(int count)
{
    _segmentsCount = count;
    placeHorizontally();
}

void MainBackground::setSegmentX(int segment)
{
    // The bottom menu passes -1 for a screen without a tab; the background then stays where the
    // last tab left it.
    if (segment >= 0 && segment < _segmentsCount) {
        _segment = segment;
        placeHorizontally();
    }
}

// Example: a picture 1500 wide on a screen 1000 wide with 5 segments moves 100 a segment, so
// segment 2 puts it at -200 and segment 4 at -400.
double MainBackground::getImageXBySegment(int segment) const
{
    return -(_image->width() - GameView::instance()->baseWidth()) / _segmentsCount * segment;
}

} // namespace mq::game
