#pragma once

#include "game/uiComponents/button/BaseButton.h"
#include "game/uiComponents/button/ButtonSkin.h"
#include "game/uiComponents/button/IButtonContent.h"
#include "platform/core/Signal.h"

namespace mq::gpu {
class Image;
}

namespace mq::game {

/// The face of a CustomButton: it takes the touches, draws the skin's look for its state and centres the content.
class PrivateCustomButton : public BaseButton, public ILayoutMeasurable {
public:
    Signal onRefresh;

    PrivateCustomButton(Ref<IButtonContent> content, const TouchHandler& onClick, const ButtonSkin& skin);

    /// Throws when the size differs from that of a skin with a fixed size.
    void refresh();

    const ButtonSkin& skin() const { return *_skin; }
    const SkinState& skinState() const { return *_skinState; }
    void changeSkin(const ButtonSkin& skin);
    const Ref<IButtonContent>& content() const { return _content; }
    void setContent(Ref<IButtonContent> content);

    int baseWidth() const override { return _baseWidth; }
    int baseHeight() const override { return _baseHeight; }
    virtual void setBaseWidth(int width);
    void setBaseHeight(int height);
    void setDynamicSize();
    void setDynamicWidth();
    void setDynamicHeigth();

    /// For the skin's images; the content keeps its own layer.
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer);

protected:
    void build() override;
    void applyDisabled() override { refresh(); }
    void applyMouseState() override { refresh(); }
    void applyLayout() override { refresh(); }

private:
    void changeDinamicSize();
    const SkinState& lookForState() const;
    void showContent();
    void showSkin();
    void dress(gpu::Image& image, const SkinState& look) const;
    void placeContent();

    Ref<IButtonContent> _content;
    const ButtonSkin* _skin;
    const SkinState* _skinState;
    Ref<gpu::Image> _faceImage;
    Ref<gpu::DisplayObject> _shownContent;
    Ref<gpu::Image> _stateImage;
    int _baseWidth;
    int _baseHeight;
    bool _dynamicWidth = false;
    bool _dynamicHeight = false;
};

} // namespace mq::game
