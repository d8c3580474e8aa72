/*
 * Paints a vector drawing into a texture and shows it through a single image child. A redraw
 * measures the drawing, replaces the texture and puts the image where the drawing was, either
 * painting at once or giving the texture a painter to run later. Colour changes and the render
 * layer go to the image, so they need no repaint. init() has to run first, because redrawing,
 * recolouring and layering all use the image it creates.
 */
#include "frameworks/gpu/NativeSprite.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace mq::display {

namespace {

/// Room for the smoothed edges.
constexpr double EDGE_MARGIN = 1;

// Clamps first, then drops the fraction: 0.5 gives 127.5 and so 127, and 1.7 gives 255.
std::uint32_t channelOf(double multiplier)
{
    return static_cast<std::uint32_t>(trunc32(std::clamp(multiplier, 0.0, 1.0) * 255));
}

} // namespace

void NativeSprite::init()
{
    _img = addChild(create<gpu::Image>());
    refresh();
}

void NativeSprite::refresh()
{
    redraw(false);
}

void NativeSprite::refreshWhenNeeded()
{
    redraw(true);
}

void NativeSprite::redraw(bool isDeferred)
{
    const Rectangle drawn = sprite->getBounds(sprite.get());
    _img->setVisible(!drawn.isEmpty());
    // The earlier texture stays held, out of sight, until a redraw with content, letGo() or
    // dispose().
    if (drawn.isEmpty())
        return;

    const Rectangle area = drawn.inflated(EDGE_MARGIN, EDGE_MARGIN);
    if (_texture)
        _texture->dispose();
    const int width = trunc32(area.width);
    const int height = trunc32(area.height);
    // Moves the area's corner to pixel 0, 0 of the bitmap; setPosition() below puts the picture
    // back where the drawing stood.
    const Matrix toBitmap = Matrix::translation(-area.x, -area.y);
    if (isDeferred) {
        // The painter holds its own reference to the drawing and a copy of the matrix, so it does
        // not depend on this object being alive.
        _texture =
            gpu::Texture::drawnWhenNeeded(width, height, 1, [drawing = sprite, toBitmap](gpu::BitmapData& bitmap) {
                drawing->drawInto(bitmap, toBitmap);
            });
    } else {
        gpu::BitmapData bitmap(width, height);
        sprite->drawInto(bitmap, toBitmap);
        _texture = gpu::Texture::fromBitmapData(std::move(bitmap));
    }
    _img->setTexture(_texture);
    _img->readjustSize();
    _img->setPosition(area.topLeft());
}

void NativeSprite::letGo()
{
    if (_texture)
        _texture->dispose();
    // With the reference gone, neither the next redraw nor dispose() disposes the same texture
    // again.
    _texture.reset();
    _img->setVisible(false);
}

void NativeSprite::applyColorTransform(const std::optional<gpu::ColorTransform>& transform)
{
    const gpu::ColorTransform color = transform.value_or(_defaultTransform);
    _img->setAlpha(color.alphaMultiplier);
    // Packs the channels as 0xRRGGBB: multipliers of 1, 0.5 and 0 give 0xFF7F00.
    _img->setColor(channelOf(color.redMultiplier) << 16 | channelOf(color.greenMultiplier) << 8 |
                   channelOf(color.blueMultiplier));
    // A change of multipliers alone ends here and keeps the present style object.
    if (_colorOffsetStyle && _colorOffsetStyle->hasOffsetsOf(color))
        return;

    // The image's colour already carries the multipliers.
    _colorOffsetStyle = create<gpu::ColorOffsetStyle>(gpu::ColorTransform{.redOffset = color.redOffset,
                                                                          .greenOffset = color.greenOffset,
                                                                          .blueOffset = color.blueOffset,
                                                                          .alphaOffset = color.alphaOffset});
    _img->setStyle(_colorOffsetStyle);
}

void NativeSprite::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _img->setRenderLayer(layer);
}

void NativeSprite::dispose()
{
    if (_texture)
        _texture->dispose();
    Sprite::dispose();
}

} // namespace mq::display
