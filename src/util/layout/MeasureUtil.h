/*
 * Reads positions, sizes, halves and centres off a LayoutBox, which each function takes by value,
 * so an argument that converts to one is measured as it stands at the call.
 */
#pragma once

#include "util/layout/LayoutObject.h"

/// The measures that layout goes by, for anything that converts to a LayoutBox.
namespace mq::MeasureUtil {

inline int getLeft(LayoutBox object)
{
    return object.left();
}

inline int getTop(LayoutBox object)
{
    return object.top();
}

inline int getWidth(LayoutBox object)
{
    return object.width();
}

inline int getHeight(LayoutBox object)
{
    return object.height();
}

inline int getRight(LayoutBox object)
{
    return object.right();
}

inline int getBottom(LayoutBox object)
{
    return object.bottom();
}

inline int getHalfWidth(LayoutBox object)
{
    // An odd width is rounded toward zero: 7 gives 3.
    return object.width() / 2;
}

inline int getHalfHeight(LayoutBox object)
{
    return object.height() / 2;
}

inline int getCenterX(LayoutBox object)
{
    return object.centerX();
}

inline int getCenterY(LayoutBox object)
{
    return object.centerY();
}

inline Rectangle getRect(LayoutBox object)
{
    // Width and height follow left and top here, not the right and bottom edges.
    return {Pixels(object.left()), Pixels(object.top()), Pixels(object.width()), Pixels(object.height())};
}

inline Point getCenterPoint(LayoutBox object)
{
    return {Pixels(object.centerX()), Pixels(object.centerY())};
}

} // namespace mq::MeasureUtil
