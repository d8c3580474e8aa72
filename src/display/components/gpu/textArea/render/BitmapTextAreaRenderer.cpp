/*
 * Has a registered bitmap font fill the mesh batch with glyphs, then moves the batch so that the
 * reported bounds can start at 0, 0.
 */
#include "display/components/gpu/textArea/render/BitmapTextAreaRenderer.h"

#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/Engine.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::display {

namespace {

/// A box that no text wraps in or overflows.
constexpr double UNLIMITED_SIZE = 100000;

} // namespace

void BitmapTextAreaRenderer::setStyle(Ref<gpu::MeshStyle> style)
{
    _style = std::move(style);
    // Marks the text even when the same style is set again.
    setRequiresRecomposition();
}

void BitmapTextAreaRenderer::updateText()
{
    _options.textureScale = gpu::Engine::contentScaleFactor();
    if (const Ref<gpu::BitmapFont> font = gpu::BitmapFont::find(_format.font)) {
        font->fillMeshBatch(*_meshBatch, _autoWidth ? UNLIMITED_SIZE : _fixedWidth,
                            _autoHeight ? UNLIMITED_SIZE : _fixedHeight, _text, _format, _options);
    } else if (!_text.empty()) {
        logger().logWarning(fmt::format("The bitmap font \"{}\" is not registered", _format.font));
    }
    _meshBatch->setStyle(_style);

    const Rectangle glyphs = _meshBatch->measure({});
    // Glyphs measured at 3, 5 with a size of 80 by 20 move by -3, -5 when the width follows the
    // text. In a fixed width x stays, which keeps the font's own horizontal alignment, and the
    // bounds take the full width.
    _meshBatch->setPosition(_autoWidth ? -glyphs.x : 0, -glyphs.y);
    _textBounds = {0, 0, _autoWidth ? glyphs.width : _fixedWidth, glyphs.height};
}

} // namespace mq::display
