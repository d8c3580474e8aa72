/*
 * Paints a picture at its own origin; without one it paints nothing and reports a default
 * Rectangle.
 */
#include "platform/vector/Bitmap.h"

#include "platform/vector/Canvas.h"

namespace mq::vec {

Rectangle Bitmap::ownBounds() const
{
    return _bitmapData ? _bitmapData->rect() : Rectangle{};
}

void Bitmap::paintOwnContent(Canvas& canvas) const
{
    if (_bitmapData)
        canvas.drawBitmap(*_bitmapData, _smoothing);
}

} // namespace mq::vec
