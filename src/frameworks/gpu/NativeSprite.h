#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Sprite.h"

namespace mq::display {

/// Shows a drawing of the vector list as one texture. Draw on `graphics` or add to `sprite`, then refresh().
class NativeSprite : public gpu::Sprite {
public:
    const Ref<vec::Sprite> sprite = create<vec::Sprite>();
    vec::Graphics& graphics = sprite->graphics();

    /// Draws into a new texture; an empty drawing hides the image instead.
    void refresh();
    /// The same, but the drawing is painted only when the image is first drawn, or before that in a frame with time to
    /// spare: for a large drawing that is made ahead of its showing. It must stay as it is until the next refresh.
    void refreshWhenNeeded();
    /// Lets the picture go and hides the image until the next refresh, which draws it anew.
    void letGo();
    /// None restores the drawing's own colours.
    void applyColorTransform(const std::optional<gpu::ColorTransform>& transform);
    /// Only the drawing goes through the layer; other children stay in place.
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer = nullptr);

    void dispose() override;

protected:
    /// A subclass's init() calls this first.
    void init() override;
    void moveGraphicsAtop() { addChild(_img); }
    Ref<gpu::Texture> getCurrentTexture() const { return _texture; }

private:
    static constexpr gpu::ColorTransform _defaultTransform{};

    void redraw(bool isDeferred);

    Ref<gpu::Image> _img;
    Ref<gpu::Texture> _texture;
    Ref<gpu::ColorOffsetStyle> _colorOffsetStyle;
};

} // namespace mq::display
