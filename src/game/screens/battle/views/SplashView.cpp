/*
 * Shows a splash as a disc that fades with age. load() places, tints and scales an image of the
 * shared white texture, and update() sets its alpha from the event's own time stamp, so a view
 * that is made late begins partly faded.
 */
#include "game/screens/battle/views/SplashView.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/views/RadiusImage.h"

namespace mq::game {

namespace {

/// A white disc with a radius of one field unit, which all splashes share.
Ref<gpu::Texture> sampleTexture(const RenderInfo& renderInfo)
{
    static Ref<RadiusImage> sampleImage;
    if (!sampleImage) {
        sampleImage = create<RadiusImage>();
        sampleImage->setRadius(1, renderInfo);
    }
    return sampleImage->getTexture();
}

/// Leaves the team's channel of the white.
Ref<gpu::ColorOffsetStyle> teamTint(bool isOwn)
{
    const Ref<gpu::ColorOffsetStyle> style = create<gpu::ColorOffsetStyle>();
    // An offset of -1 takes a channel out of the white: green goes for both teams, then red to
    // leave blue, or blue to leave red.
    style->greenOffset = -1;
    (isOwn ? style->redOffset : style->blueOffset) = -1;
    return style;
}

} // namespace

void SplashView::load(const battle::SplashEvent& event, const Ref<RenderInfo>& renderInfo)
{
    _startTime = event.timeStamp;
    _lastStamp = renderInfo->gameTime();
    setPosition(renderInfo->viewPort->logicToView(event.x, event.y));

    const Ref<gpu::Image> disc = addChild(create<gpu::Image>(sampleTexture(*renderInfo)));
    disc->setStyle(teamTint(AnimUtil::isOwn(event.owner)));
    disc->alignPivot();
    // The texture has a radius of one field unit, so the event's radius is itself the scale.
    disc->setScale(event.radius);
}

void SplashView::update(const battle::WorldState& state)
{
    _lastStamp = state.timeManager.gameTime;
    const double age = trunc32(_lastStamp - _startTime);
    setVisible(age <= DURATION);
    // At an age of 275 the alpha is 0.5. Past DURATION it would be negative, but the disc is
    // hidden by then.
    setAlpha(1 - age / DURATION);
}

} // namespace mq::game
