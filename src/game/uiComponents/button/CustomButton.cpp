/*
 * Wraps a PrivateCustomButton, the face, which holds content and skin, and adds a click sound, a
 * glow and a push animation. Changes of size or skin go to the face first and then through
 * updateLayout(), because the glow and the center depend on the face's bounds. The face reports
 * through onRefresh; a change to or from the down look starts an animation that runs frame by
 * frame until showPose() says it is done.
 */
#include "game/uiComponents/button/CustomButton.h"

#include "frameworks/gpu/ITextureProvider.h"
#include "game/audio/Audio.h"
#include "game/uiComponents/button/PrivateCustomButton.h"
#include "game/utils/EnterFramer.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mq::game {

namespace {

constexpr double PUSHED_SCALE = 0.8;
constexpr double OVERSHOOT_SCALE = 1.07;
// In milliseconds.
constexpr int PUSH_TIME = 13 * 17;
// The rise to the overshoot takes 14 * 17 = 238 ms. RELEASE_TIME is the whole release, so 340 -
// 238 = 102 ms are left to settle.
constexpr int OVERSHOOT_TIME = 14 * 17;
constexpr int RELEASE_TIME = 20 * 17;

/// A quadratic ease-out that stays at `to` afterwards.
double easedValue(double from, double to, int time, int duration)
{
    // Half the time brings three quarters of the way: left = 0.5 gives 1 - 0.25 = 0.75, so from 1
    // to 0.8 the value is 0.85.
    const double left = 1 - std::min(static_cast<double>(time) / duration, 1.0);
    return std::lerp(from, to, 1 - left * left);
}

} // namespace

Ref<CustomButton> CustomButton::withIcon(const Ref<gpu::Texture>& icon, const ClickHandler& onClick,
                                         const ButtonSkin& skin)
{
    return withIcon(create<gpu::Image>(icon), onClick, skin);
}

Ref<CustomButton> CustomButton::withIcon(const Ref<gpu::DisplayObject>& icon, const ClickHandler& onClick,
                                         const ButtonSkin& skin)
{
    return withContent(create<IconButtonContent>(icon), onClick, skin);
}

Ref<CustomButton> CustomButton::withContent(const Ref<IButtonContent>& content, const ClickHandler& onClick,
                                            const ButtonSkin& skin)
{
    return create<CustomButton>(content, onClick, skin);
}

CustomButton::CustomButton(Ref<IButtonContent> content, const ClickHandler& onClick, const ButtonSkin& skin)
    : _firstContent(std::move(content)), _firstSkin(skin), _onClick(onClick)
{
}

void CustomButton::init()
{
    _face = getButton(std::exchange(_firstContent, nullptr), {this, &CustomButton::privateOnClick}, _firstSkin);
    _face->onRefresh.addHandler({this, &CustomButton::onFaceRefresh});

    _scaleSprite = addChild(create<gpu::Sprite>());
    // Added before the face so that it lies under it, and untouchable so that a touch on it does
    // not count as one on the button.
    _glow = _scaleSprite->addChild(create<gpu::Image>());
    _glow->setAlpha(0);
    _glow->setTouchable(false);
    _scaleSprite->addChild(_face);
    dressGlow();
    updateLayout();
}

Ref<PrivateCustomButton> CustomButton::getButton(const Ref<IButtonContent>& content,
                                                 const Handler<gpu::TouchEvent&>& onClick, const ButtonSkin& skin)
{
    return create<PrivateCustomButton>(content, onClick, skin);
}

bool CustomButton::isDisabled() const
{
    return _face->isDisabled();
}

void CustomButton::setIsDisabled(bool isDisabled)
{
    _face->setIsDisabled(isDisabled);
}

int CustomButton::baseWidth() const
{
    return _face->baseWidth();
}

int CustomButton::baseHeight() const
{
    return _face->baseHeight();
}

void CustomButton::setBaseWidth(double width)
{
    _face->setBaseWidth(trunc32(width));
    updateLayout();
}

void CustomButton::setBaseHeight(double height)
{
    _face->setBaseHeight(trunc32(height));
    updateLayout();
}

void CustomButton::setDynamicSize()
{
    _face->setDynamicSize();
    updateLayout();
}

void CustomButton::setDynamicWidth()
{
    _face->setDynamicWidth();
    updateLayout();
}

void CustomButton::setDynamicHeigth()
{
    _face->setDynamicHeigth();
    updateLayout();
}

const Ref<IButtonContent>& CustomButton::content() const
{
    return _face->content();
}

void CustomButton::setContent(Ref<IButtonContent> content)
{
    _face->setContent(std::move(content));
}

const ButtonSkin& CustomButton::skin() const
{
    return _face->skin();
}

void CustomButton::changeSkin(const ButtonSkin& skin)
{
    _face->changeSkin(skin);
    // The new glow picture has to be in place before updateLayout() scales it to the face.
    dressGlow();
    updateLayout();
}

void CustomButton::refresh()
{
    _face->refresh();
}

void CustomButton::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _face->setRenderLayer(layer);
}

void CustomButton::privateOnClick(gpu::TouchEvent& event)
{
    // One sound serves all these buttons and is made at the first click.
    static const Ref<Audio> clickSound = create<Audio>(AudioConstants::BUTTON_CLICK);
    clickSound->play();
    _onClick(*this, event);
}

void CustomButton::dressGlow()
{
    _glow->setTexture(textureProvider->getTexture(skin().underGlow.textureName));
    _glow->setScale9Grid(skin().underGlow.scale9Grid);
    _glow->readjustSize();
}

void CustomButton::updateLayout()
{
    const Rectangle face = _face->bounds();
    const Rectangle& glowBase = skin().underGlow.baseRect;
    // Face and glow are centered on the sprite's origin, so that scaling works from the middle,
    // and the sprite is moved by the same half: a face of 106 x 108 lies at (-53, -54) in a sprite
    // at (53, 54). The glow is scaled before it is placed, because its width and height follow the
    // scale.
    _face->setPosition(-face.width / 2, -face.height / 2);
    _glow->setScaleX(face.width / glowBase.width);
    _glow->setScaleY(face.height / glowBase.height);
    _glow->setPosition(-_glow->width() / 2, -_glow->height() / 2);
    _scaleSprite->setPosition(face.width / 2, face.height / 2);
}

void CustomButton::onFaceRefresh()
{
    // Compared by address: the face is pushed when it shows the skin's own down object. A refresh
    // that does not change this must not restart the animation.
    const bool isPushed = &_face->skinState() == &skin().down;
    if (isPushed == _isPushed)
        return;
    _isPushed = isPushed;
    _animationTime = 0;
    showPose();
    EnterFramer::addEnterFrameUpdate({this, &CustomButton::animate});
}

void CustomButton::animate(const EnterFrameEvent& frame)
{
    // A frame adds at most 340 ms, enough to finish either animation, so a long pause cannot run
    // the counter up.
    _animationTime += std::min(frame.timePassed, RELEASE_TIME);
    if (!showPose())
        EnterFramer::removeEnterFrameUpdate({this, &CustomButton::animate});
}

bool CustomButton::showPose()
{
    const int time = _animationTime;
    if (_isPushed) {
        _scaleSprite->setScale(easedValue(1, PUSHED_SCALE, time, PUSH_TIME));
        _glow->setAlpha(easedValue(0, 1, time, PUSH_TIME));
        return time < PUSH_TIME;
    }
    // At 119 ms the scale is 0.8 + 0.27 * 0.75 = 1.0025; at 238 ms both formulas give 1.07, so
    // nothing jumps. The glow fades over the whole 340 ms.
    _scaleSprite->setScale(time < OVERSHOOT_TIME
                               ? easedValue(PUSHED_SCALE, OVERSHOOT_SCALE, time, OVERSHOOT_TIME)
                               : easedValue(OVERSHOOT_SCALE, 1, time - OVERSHOOT_TIME, RELEASE_TIME - OVERSHOOT_TIME));
    _glow->setAlpha(easedValue(1, 0, time, RELEASE_TIME));
    return time < RELEASE_TIME;
}

} // namespace mq::game
