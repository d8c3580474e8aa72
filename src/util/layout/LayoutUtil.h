#pragma once

#include "util/layout/ILayoutMeasurable.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/MeasureUtil.h"

/// Places and sizes one object, at once and in whole pixels, usually by another one that is only read.
///
///     LayoutUtil::moveBelow(_price, _title, 5);
///     LayoutUtil::moveToSameCenterX(LayoutGroup(_icon, _price), this);
///     LayoutUtil::moveToSameCenter(_spinner, {0, 0, WIDTH, HEIGHT});
///
/// An offset is added to the reference's coordinate, so a gap to the left or above is negative.
namespace mq::LayoutUtil {

/// Half a length in whole pixels, as the screens place things: half of an odd one is rounded toward zero.
constexpr int halfOf(int length)
{
    return length / 2;
}

// To a coordinate.

void moveToLeftBound(const LayoutObject& object, Pixels left);
void moveToRightBound(const LayoutObject& object, Pixels right);
void moveToTopBound(const LayoutObject& object, Pixels top);
void moveToBottomBound(const LayoutObject& object, Pixels bottom);
void moveToCenterX(const LayoutObject& object, Pixels x);
void moveToCenterY(const LayoutObject& object, Pixels y);
void moveToCenter(const LayoutObject& object, Pixels x, Pixels y);
void moveToPosition(const LayoutObject& object, Pixels x, Pixels y);

// Beside a reference.

void moveLeftOf(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveRightOf(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveAbove(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveBelow(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);

// In line with a reference.

void moveToSameLeft(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveToSameRight(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveToSameTop(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveToSameBottom(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveToSameCenterX(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveToSameCenterY(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void moveToSamePosition(const LayoutObject& object, LayoutBox reference, Pixels offsetX = 0, Pixels offsetY = 0);
void moveToSameCenter(const LayoutObject& object, LayoutBox reference, Pixels offsetX = 0, Pixels offsetY = 0);

// Sizes. An ILayoutResizable is given its base size; a group cannot be sized and throws.

void setWidth(const LayoutObject& object, Pixels width);
void setHeight(const LayoutObject& object, Pixels height);
void setSize(const LayoutObject& object, Pixels width, Pixels height);
void setLayout(const LayoutObject& object, Pixels x, Pixels y, Pixels width, Pixels height);
void setSameWidth(const LayoutObject& object, LayoutBox reference, Pixels delta = 0);
void setSameHeight(const LayoutObject& object, LayoutBox reference, Pixels delta = 0);
void setSameSize(const LayoutObject& object, LayoutBox reference, Pixels deltaWidth = 0, Pixels deltaHeight = 0);
void setSameLayout(const LayoutObject& object, LayoutBox reference, Pixels offsetX = 0, Pixels offsetY = 0,
                   Pixels deltaWidth = 0, Pixels deltaHeight = 0);

// Growing or shrinking: one edge moves and the opposite one stays. Nothing happens if they would cross.

void growToLeftBound(const LayoutObject& object, Pixels left);
void growToRightBound(const LayoutObject& object, Pixels right);
void growToTopBound(const LayoutObject& object, Pixels top);
void growToBottomBound(const LayoutObject& object, Pixels bottom);
void growLeftOf(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growRightOf(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growAbove(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growBelow(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growToSameLeft(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growToSameRight(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growToSameTop(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);
void growToSameBottom(const LayoutObject& object, LayoutBox reference, Pixels offset = 0);

// Sizing in proportion; the position stays. A side that an empty object leaves undefined becomes 0.

/// As large as fits into the reference, less the margin on each side.
void touchFromInside(const LayoutObject& object, LayoutBox reference, Pixels margin = 0);
/// As small as covers the reference and the margin on each side.
void touchFromOutside(const LayoutObject& object, LayoutBox reference, Pixels margin = 0);
void fitWidth(const LayoutObject& object, LayoutBox reference, Pixels margin = 0);
void fitHeight(const LayoutObject& object, LayoutBox reference, Pixels margin = 0);

} // namespace mq::LayoutUtil
