/*
 * Draws one division of the mana bar from three stacked images: grey for the part being filled,
 * light and glow for the flashes. The fades end in `resetAll`, which hides the images and restores
 * their alpha for the next flash.
 */
#include "game/screens/battle/hud/mana/ManaPbComponent.h"

namespace mq::game {

void ManaPbComponent::setTextures(const Ref<gpu::Texture>& grey, const Ref<gpu::Texture>& light,
                                  const Ref<gpu::Texture>& glow, bool isTurned)
{
    _isTurned = isTurned;
    _grey = addChild(create<gpu::Image>(grey));
    _light = addChild(create<gpu::Image>(light));
    _glow = addChild(create<gpu::Image>(glow));
    _grey->setAlpha(0.4);
    if (isTurned) {
        // Texture coordinates that run from 1 back to 0 on both axes turn the image by 180
        // degrees.
        for (const Ref<gpu::Image>& image : {_grey, _light, _glow})
            image->setTexCoords({1, 1, -1, -1});
    }
    resetAll();
}

void ManaPbComponent::setFilling(double share)
{
    share = std::min(share, 1.0);
    _grey->setVisible(true);
    _grey->setScaleX(share);
    // Cropping by the same share as the scale keeps the picture from being squeezed. A turned
    // division at 0.3 shows the texture from 1 down to 0.7.
    _grey->setTexCoords(_isTurned ? Rectangle{1, 1, -share, -1} : Rectangle{0, 0, share, 1});
}

void ManaPbComponent::lightAndGlow()
{
    resetGrey();
    _light->setVisible(true);
    _glow->setVisible(true);
    tween::kill(_glowFade);
    tween::kill(_lightFade);
    _glowFade = tween::to(_glow, 1.5).alpha(0);
    _lightFade = tween::to(_light, 2).alpha(0).onComplete({this, &ManaPbComponent::resetAll});
}

void ManaPbComponent::glowTween()
{
    tween::kill(_glowFade);
    _glow->setVisible(true);
    _glowFade = tween::to(_glow, 0.8)
                    .alpha(0)
                    .onUpdate({this, [this] { _glow->setVisible(true); }})
                    .onComplete({this, &ManaPbComponent::resetAll});
}

void ManaPbComponent::resetGlow()
{
    _glow->setVisible(false);
    _glow->setAlpha(1);
    resetGrey();
}

void ManaPbComponent::clearTweens()
{
    tween::kill(_glowFade);
    tween::kill(_lightFade);
    resetAll();
}

void ManaPbComponent::resetAll()
{
    resetGlow();
    _light->setVisible(false);
    _light->setAlpha(1);
}

} // namespace mq::game
