/*
 * Lays out a text as glyph quads in one mesh batch, lazily: the setters only record values and
 * mark the layout stale, and the next measuring or drawing call goes through compose(), which
 * refills the batch and settles the box. Several changes between two such calls therefore cost one
 * layout.
 */
#include "platform/gpu/TextField.h"

#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/Painter.h"

#include <cmath>

namespace mq::gpu {

namespace {

/// Room in which no text wraps or is cut.
constexpr double UNLIMITED_BOX = 100000;

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _glyphs(create<MeshBatch>()), _box{0, 0, width, height}
{
    _glyphs->setPixelSnapping(true);
}

void TextField::setText(std::string text)
{
    // Compared before the move below; `|=` keeps an earlier change pending when this text is
    // equal.
    _isStale |= text != _text;
    _text = std::move(text);
}

void TextField::setFormat(TextFormat format)
{
    _isStale |= format != _format;
    _format = std::move(format);
}

void TextField::setAutoSize(AutoSize autoSize)
{
    _autoSize = autoSize;
    _isStale = true;
}

void TextField::setWidth(double width)
{
    // The box is in unscaled units: a width of 200 at scale 2 stores 100. A zero scale cannot be
    // divided by, so the width is stored as given.
    _box.width = scaleX() == 0 ? width : width / std::abs(scaleX());
    _isStale = true;
}

void TextField::setHeight(double height)
{
    _box.height = scaleY() == 0 ? height : height / std::abs(scaleY());
    _isStale = true;
}

Rectangle TextField::textBounds() const
{
    compose();
    return _glyphs->bounds();
}

Rectangle TextField::measure(const Matrix& matrix) const
{
    compose();
    return matrix.transformBounds(_box);
}

void TextField::render(Painter& painter)
{
    compose();
    painter.drawObject(*_glyphs);
}

void TextField::compose() const
{
    if (!std::exchange(_isStale, false))
        return;
    Ref<BitmapFont> font = BitmapFont::find(_format.font);
    if (!font)
        font = BitmapFont::find(BitmapFont::MINI);

    const bool autoWidth = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::BothDirections;
    const bool autoHeight = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::BothDirections;
    TextOptions options;
    _glyphs->clear();
    font->fillMeshBatch(*_glyphs, autoWidth ? UNLIMITED_BOX : _box.width, autoHeight ? UNLIMITED_BOX : _box.height,
                        _text, _format, options);

    const Rectangle ink = _glyphs->measure({});
    // Along an automatic direction the ink moves to the origin: ink from 3 to 43 shifts by -3, and
    // the box becomes 0 to 40, replacing any width set before.
    _glyphs->setPosition(autoWidth ? -ink.x : 0, autoHeight ? -ink.y : 0);
    _box = {0, 0, autoWidth ? ink.width : _box.width, autoHeight ? ink.height : _box.height};
}

} // namespace mq::gpu
