/*
 * Lays a text out in a vector text field, sizes a bitmap to it and puts the resulting texture on
 * one quad. With a cache, an existing element is used if there is one; otherwise the text is
 * painted at once and offered to the cache. Without a cache only the layout is done now and the
 * painting waits. Whatever texture is held is released before the next text is handled, and on
 * destruction.
 */
#include "display/components/gpu/textArea/render/NativeWrapCompositor.h"

#include "display/textureCache/TextureCache.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/vector/TextField.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mq::display {

namespace {

// At or below this size layOut() stops shrinking and cuts the bitmap to the largest side instead,
// so its loop comes to an end.
constexpr double SMALLEST_FONT_SIZE = 1;

text::Align toTextAlign(gpu::HAlign align)
{
    if (align == gpu::HAlign::Center)
        return text::Align::Center;
    return align == gpu::HAlign::Right ? text::Align::Right : text::Align::Left;
}

Ref<vec::TextField> layOutField(const TextAreaDescriptor& descriptor, double scale)
{
    const gpu::TextFormat& format = descriptor.format;
    const auto field = create<vec::TextField>();
    field->setDefaultTextFormat({.font = format.font,
                                 .size = format.size * scale,
                                 .color = format.color,
                                 .bold = format.bold,
                                 .italic = format.italic,
                                 .kerning = format.kerning,
                                 .align = toTextAlign(format.horizontalAlign),
                                 .leading = format.leading});
    field->setSharpness(descriptor.options.sharpness);
    field->setThickness(descriptor.options.thickness);
    field->setFilters(descriptor.options.filters);
    field->setText(descriptor.text);
    field->setAutoSize(vec::AutoSize::Left);
    // The field is measured unwrapped first. With a limit of 200, a field 150 wide keeps its
    // natural width, while one of 260 is wrapped at 200. A limit of 0 never wraps.
    if (descriptor.width != 0 && field->width() > descriptor.width && descriptor.options.wordWrap) {
        field->setWordWrap(true);
        field->setWidth(descriptor.width);
    }
    return field;
}

int bitmapSide(double fieldSide, int padding, double limit)
{
    // A side of 57.3 with a padding of 2 gives 58 + 4 = 62, and a limit of 60 cuts that to 60. The
    // limit thus includes the padding. The result is at least 1, so no bitmap has an empty side.
    const int side = trunc32(std::ceil(fieldSide)) + 2 * padding;
    return std::max(1, limit != 0 ? std::min(side, trunc32(limit)) : side);
}

} // namespace

void NativeWrapCompositor::fillMeshBatch(gpu::MeshBatch& meshBatch, const TextAreaDescriptor& descriptor)
{
    // This must come before the new texture is acquired: acquireTexture() returns any element
    // still held, which would be the previous text's.
    releaseTexture();
    if (descriptor.text.empty())
        return;
    const Ref<gpu::Texture> texture = acquireTexture(descriptor);
    meshBatch.setTexture(texture);
    meshBatch.addQuad({{0, 0, texture->width(), texture->height()}});
}

Ref<gpu::Texture> NativeWrapCompositor::acquireTexture(const TextAreaDescriptor& descriptor)
{
    const Ref<TextureCache>& cache = descriptor.options.cache;
    if (cache)
        _cacheElement = cache->getCacheElement(descriptor);
    // Found in the cache, so the text is neither laid out nor painted again.
    if (_cacheElement)
        return _cacheElement->texture();

    if (cache) {
        RenderedText rendered = renderText(descriptor);
        try {
            // The bitmap is not moved here, because the fallback below still needs it if the cache
            // throws.
            _cacheElement = cache->createCacheElement(rendered.bitmap, descriptor);
            return _cacheElement->texture();
        } catch (const Error& error) {
            // A full cache costs a draw call, which is no reason to stop the game.
            logger().logWarning(fmt::format("A text gets a texture of its own: {}", error.what()));
        }
        _uncachedTexture = gpu::Texture::fromBitmapData(std::move(rendered.bitmap), rendered.scale);
        return _uncachedTexture;
    }
    // Its size is all that measuring it needs. Labels made ahead of their showing, such as a battle's banners, are
    // then painted, filters and all, in a frame with time to spare, or when they first show, rather than all in the
    // frame that builds their screen.
    LaidOutText laidOut = layOut(descriptor);
    // Read out before the call below, which moves the layout into the lambda.
    const int width = laidOut.width;
    const int height = laidOut.height;
    const double scale = laidOut.scale;
    // The lambda takes the laid out field with it and refers to neither the compositor nor the
    // descriptor, so it can run long after this method has returned.
    _uncachedTexture = gpu::Texture::drawnWhenNeeded(
        width, height, scale, [laidOut = std::move(laidOut)](gpu::BitmapData& bitmap) { laidOut.drawInto(bitmap); });
    return _uncachedTexture;
}

void NativeWrapCompositor::releaseTexture()
{
    // Each member is emptied before its texture is given up, so calling this again does nothing. A
    // cache element is freed through the cache's own means, while a texture held here alone is
    // disposed.
    if (_cacheElement)
        std::exchange(_cacheElement, nullptr)->free();
    if (_uncachedTexture)
        std::exchange(_uncachedTexture, nullptr)->dispose();
}

NativeWrapCompositor::LaidOutText NativeWrapCompositor::layOut(const TextAreaDescriptor& descriptor)
{
    constexpr int MAX_SIDE = gpu::Texture::MAX_SIZE;
    const NativeWrapRenderHelper& options = descriptor.options;
    if (options.isHtmlText)
        throw Error("NativeWrapCompositor -> renderText: html text not supported!");

    // Each turn lays the text out anew at a smaller scale. If the largest side were 4096 and the
    // text came to 8192 at scale 2, the next try would be at 2 * 4096 / 8192 = 1. The padding does
    // not shrink with the scale, so one turn may not be enough.
    for (double scale = options.textureScale;;) {
        Ref<vec::TextField> field = layOutField(descriptor, scale);
        const int width = bitmapSide(field->width(), options.filterPaddingX, descriptor.width);
        const int height = bitmapSide(field->height(), options.filterPaddingY, descriptor.height);
        if (std::max(width, height) > MAX_SIDE && descriptor.format.size * scale > SMALLEST_FONT_SIZE) {
            scale *= static_cast<double>(MAX_SIDE) / std::max(width, height);
            continue;
        }
        // The scale returned is the one finally used, which may be below the one asked for.
        return {std::move(field), std::min(width, MAX_SIDE), std::min(height, MAX_SIDE), scale,
                Matrix::translation(options.filterPaddingX, options.filterPaddingY)};
    }
}

NativeWrapCompositor::RenderedText NativeWrapCompositor::renderText(const TextAreaDescriptor& descriptor)
{
    const LaidOutText laidOut = layOut(descriptor);
    RenderedText rendered{{laidOut.width, laidOut.height}, laidOut.scale};
    // Painted right away, unlike the texture made without a cache, since the cache is given
    // finished pixels.
    laidOut.drawInto(rendered.bitmap);
    return rendered;
}

void NativeWrapCompositor::LaidOutText::drawInto(gpu::BitmapData& bitmap) const
{
    field->drawInto(bitmap, offset);
}

} // namespace mq::display
