#pragma once

#include "game/uiComponents/button/ButtonSkin.h"
#include "game/uiComponents/button/IconButtonContent.h"
#include "platform/gpu/Touch.h"

namespace mq::display {
class ITextureProvider;
}

namespace mq::gpu {
class Image;
class Texture;
} // namespace mq::gpu

namespace mq::game {

class PrivateCustomButton;
struct EnterFrameEvent;

/// The game's standard button: it shrinks and glows while held, springs back, and clicks.
///
///     _back = addChild(CustomButton::withIcon(arrowTexture, {this, &Shop::leave}, ButtonSkin::ROUND_BUTTON));
///
/// Layout goes by its base size; width() and height() include the glow.
class CustomButton : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// Like every handler it may take fewer arguments, and usually takes none.
    using ClickHandler = Handler<CustomButton&, gpu::TouchEvent&>;

    /// Where the skins' textures come from; set before the first button is made.
    static inline Ref<display::ITextureProvider> textureProvider;

    /// A button whose content is an IconButtonContent of that picture, or of that display object.
    static Ref<CustomButton> withIcon(const Ref<gpu::Texture>& icon, const ClickHandler& onClick,
                                      const ButtonSkin& skin);
    static Ref<CustomButton> withIcon(const Ref<gpu::DisplayObject>& icon, const ClickHandler& onClick,
                                      const ButtonSkin& skin);
    static Ref<CustomButton> withContent(const Ref<IButtonContent>& content, const ClickHandler& onClick,
                                         const ButtonSkin& skin);

    CustomButton(Ref<IButtonContent> content, const ClickHandler& onClick, const ButtonSkin& skin);

    void setOnClick(const ClickHandler& onClick) { _onClick = onClick; }
    bool isDisabled() const;
    void setIsDisabled(bool isDisabled);

    int baseWidth() const override;
    int baseHeight() const override;
    /// Sizing throws for a skin with a fixed size.
    void setBaseWidth(double width);
    void setBaseHeight(double height);
    /// From now on the size is the content's plus the skin's padding.
    void setDynamicSize();
    void setDynamicWidth();
    void setDynamicHeigth();

    const Ref<IButtonContent>& content() const;
    void setContent(Ref<IButtonContent> content);
    const ButtonSkin& skin() const;
    void changeSkin(const ButtonSkin& skin);
    /// Centres the content anew.
    void refresh();
    /// For the skin; the content keeps its own layer.
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer);

protected:
    /// A subclass's init() calls this first.
    void init() override;
    /// Makes the face. `onClick` is the button's own click path.
    virtual Ref<PrivateCustomButton> getButton(const Ref<IButtonContent>& content,
                                               const Handler<gpu::TouchEvent&>& onClick, const ButtonSkin& skin);

private:
    void privateOnClick(gpu::TouchEvent& event);
    void dressGlow();
    void updateLayout();
    void onFaceRefresh();
    void animate(const EnterFrameEvent& frame);
    /// False once the animation has reached its end.
    bool showPose();

    /// What the face is made from; the face has the current ones.
    Ref<IButtonContent> _firstContent;
    const ButtonSkin& _firstSkin;

    ClickHandler _onClick;
    Ref<PrivateCustomButton> _face;
    Ref<gpu::Sprite> _scaleSprite;
    Ref<gpu::Image> _glow;
    bool _isPushed = false;
    /// Milliseconds into the push or the release.
    int _animationTime = 0;
};

} // namespace mq::game
