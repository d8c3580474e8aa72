#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace mq::game {

/// One of the ten divisions of a mana bar: grey while it fills, then a flash of light and glow.
class ManaPbComponent final : public gpu::Sprite {
public:
    /// The textures of the bar's right end serve the left one `isTurned`.
    void setTextures(const Ref<gpu::Texture>& grey, const Ref<gpu::Texture>& light, const Ref<gpu::Texture>& glow,
                     bool isTurned);

    /// Greys that share of the division from its left.
    void setFilling(double share);
    void lightAndGlow();
    /// The division's turn in the wave of a full bar.
    void glowTween();

    void resetGlow();
    void resetGrey() { _grey->setVisible(false); }
    void clearTweens();

private:
    void resetAll();

    Ref<gpu::Image> _grey;
    Ref<gpu::Image> _light;
    Ref<gpu::Image> _glow;
    Ref<tween::Tween> _lightFade;
    Ref<tween::Tween> _glowFade;
    bool _isTurned = false;
};

} // namespace mq::game
