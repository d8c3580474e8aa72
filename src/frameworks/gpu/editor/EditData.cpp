/*
 * Records where a display object stood when an edit began and renders the accumulated shift as
 * text for the editor's info box.
 */
#include "frameworks/gpu/editor/EditData.h"

#include "platform/gpu/DisplayObject.h"

namespace mq::display {

namespace {

std::string signedText(int value)
{
    // std::to_string supplies the minus itself: 3 gives "+3", -10 gives "-10".
    return (value >= 0 ? "+" : "") + std::to_string(value);
}

} // namespace

EditData::EditData(const Ref<gpu::DisplayObject>& object) : target(object)
{
    const Matrix& matrix = object->transformationMatrix();
    origRect = {matrix.tx, matrix.ty, object->width(), object->height()};
}

std::string EditData::print() const
{
    std::string text;
    if (dx != 0)
        text += " x: " + signedText(dx);
    if (dy != 0)
        text += " y: " + signedText(dy);
    return text;
}

} // namespace mq::display
