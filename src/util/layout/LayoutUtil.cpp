/*
 * Moves and sizes layout objects by their edges, centres and reference boxes. Moves come down to
 * moveToLeftBound() and moveToTopBound(), sizes to setWidth() and setHeight(), and only these four
 * write to an object. A LayoutBox reference is taken by value, so it is a measure from before the
 * call and an object may serve as its own reference. Sums are made in double and cut toward zero
 * when passed on as Pixels.
 */
#include "util/layout/LayoutUtil.h"

namespace mq::LayoutUtil {

using namespace MeasureUtil;

namespace {

double aspectOf(LayoutBox object)
{
    // The cast keeps the fraction: 30 by 20 gives 1.5 and not 1. A height of 0 gives no usable
    // ratio.
    return static_cast<double>(object.width()) / object.height();
}

} // namespace

void moveToLeftBound(const LayoutObject& object, Pixels left)
{
    object->setX(left);
}

void moveToRightBound(const LayoutObject& object, Pixels right)
{
    moveToLeftBound(object, right - getWidth(object));
}

void moveToTopBound(const LayoutObject& object, Pixels top)
{
    object->setY(top);
}

void moveToBottomBound(const LayoutObject& object, Pixels bottom)
{
    moveToTopBound(object, bottom - getHeight(object));
}

void moveToCenterX(const LayoutObject& object, Pixels x)
{
    moveToLeftBound(object, x - getHalfWidth(object));
}

void moveToCenterY(const LayoutObject& object, Pixels y)
{
    moveToTopBound(object, y - getHalfHeight(object));
}

void moveToCenter(const LayoutObject& object, Pixels x, Pixels y)
{
    moveToCenterX(object, x);
    moveToCenterY(object, y);
}

void moveToPosition(const LayoutObject& object, Pixels x, Pixels y)
{
    moveToLeftBound(object, x);
    moveToTopBound(object, y);
}

void moveLeftOf(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    // The offset counts to the right here too, so a gap takes a negative one: with the reference
    // at 100, -8 puts the right edge at 92.
    moveToRightBound(object, reference.left() + offset);
}

void moveRightOf(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToLeftBound(object, reference.right() + offset);
}

void moveAbove(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    // As in moveLeftOf(), a negative offset leaves a gap.
    moveToBottomBound(object, reference.top() + offset);
}

void moveBelow(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToTopBound(object, reference.bottom() + offset);
}

void moveToSameLeft(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToLeftBound(object, reference.left() + offset);
}

void moveToSameRight(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToRightBound(object, reference.right() + offset);
}

void moveToSameTop(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToTopBound(object, reference.top() + offset);
}

void moveToSameBottom(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToBottomBound(object, reference.bottom() + offset);
}

void moveToSameCenterX(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToCenterX(object, reference.centerX() + offset);
}

void moveToSameCenterY(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    moveToCenterY(object, reference.centerY() + offset);
}

void moveToSamePosition(const LayoutObject& object, LayoutBox reference, Pixels offsetX, Pixels offsetY)
{
    moveToSameLeft(object, reference, offsetX);
    moveToSameTop(object, reference, offsetY);
}

void moveToSameCenter(const LayoutObject& object, LayoutBox reference, Pixels offsetX, Pixels offsetY)
{
    moveToSameCenterX(object, reference, offsetX);
    moveToSameCenterY(object, reference, offsetY);
}

void setWidth(const LayoutObject& object, Pixels width)
{
    // An ILayoutResizable is also an ILayoutMeasurable, so the base width set here is the measure
    // that LayoutBox reads.
    if (auto* resizable = dynamic_cast<ILayoutResizable*>(&*object))
        resizable->setBaseWidth(trunc32(width));
    else
        object->setWidth(width);
}

void setHeight(const LayoutObject& object, Pixels height)
{
    if (auto* resizable = dynamic_cast<ILayoutResizable*>(&*object))
        resizable->setBaseHeight(trunc32(height));
    else
        object->setHeight(height);
}

void setSize(const LayoutObject& object, Pixels width, Pixels height)
{
    setWidth(object, width);
    setHeight(object, height);
}

void setLayout(const LayoutObject& object, Pixels x, Pixels y, Pixels width, Pixels height)
{
    moveToPosition(object, x, y);
    setSize(object, width, height);
}

void setSameWidth(const LayoutObject& object, LayoutBox reference, Pixels delta)
{
    setWidth(object, reference.width() + delta);
}

void setSameHeight(const LayoutObject& object, LayoutBox reference, Pixels delta)
{
    setHeight(object, reference.height() + delta);
}

void setSameSize(const LayoutObject& object, LayoutBox reference, Pixels deltaWidth, Pixels deltaHeight)
{
    setSameWidth(object, reference, deltaWidth);
    setSameHeight(object, reference, deltaHeight);
}

void setSameLayout(const LayoutObject& object, LayoutBox reference, Pixels offsetX, Pixels offsetY, Pixels deltaWidth,
                   Pixels deltaHeight)
{
    moveToSamePosition(object, reference, offsetX, offsetY);
    setSameSize(object, reference, deltaWidth, deltaHeight);
}

void growToLeftBound(const LayoutObject& object, Pixels left)
{
    // Read before the move, which would take the right edge along. An object from 40 to 100 grown
    // to a left bound of 20 gets a width of 80.
    const int right = getRight(object);
    // A bound past the right edge would give a negative width, so nothing changes; a bound exactly
    // on it gives 0.
    if (left > right)
        return;
    moveToLeftBound(object, left);
    setWidth(object, right - left);
}

void growToRightBound(const LayoutObject& object, Pixels right)
{
    const int left = getLeft(object);
    // The left edge stays, so the width alone changes. A bound to the left of it is ignored.
    if (right >= left)
        setWidth(object, right - left);
}

void growToTopBound(const LayoutObject& object, Pixels top)
{
    // As in growToLeftBound(), the far edge has to be read before the move.
    const int bottom = getBottom(object);
    if (top > bottom)
        return;
    moveToTopBound(object, top);
    setHeight(object, bottom - top);
}

void growToBottomBound(const LayoutObject& object, Pixels bottom)
{
    const int top = getTop(object);
    if (bottom >= top)
        setHeight(object, bottom - top);
}

void growLeftOf(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    // The object lies to the left, so it is its right edge that reaches for the reference. Nothing
    // happens if that bound is left of the object's own left edge.
    growToRightBound(object, reference.left() + offset);
}

void growRightOf(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToLeftBound(object, reference.right() + offset);
}

void growAbove(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToBottomBound(object, reference.top() + offset);
}

void growBelow(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToTopBound(object, reference.bottom() + offset);
}

void growToSameLeft(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToLeftBound(object, reference.left() + offset);
}

void growToSameRight(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToRightBound(object, reference.right() + offset);
}

void growToSameTop(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToTopBound(object, reference.top() + offset);
}

void growToSameBottom(const LayoutObject& object, LayoutBox reference, Pixels offset)
{
    growToBottomBound(object, reference.bottom() + offset);
}

void touchFromInside(const LayoutObject& object, LayoutBox reference, Pixels margin)
{
    // The margin lies on both sides and must stay below half the reference's height. An object
    // relatively wider than the box is limited by its width: 200 by 100 in 100 by 100 with a
    // margin of 10 compares 2 with 80 / 80 = 1 and becomes 80 by 40.
    const double boxAspect = (reference.width() - 2 * margin) / (reference.height() - 2 * margin);
    // fitWidth() adds its margin, so an inner one is passed as negative.
    if (aspectOf(object) > boxAspect)
        fitWidth(object, reference, -margin);
    else
        fitHeight(object, reference, -margin);
}

void touchFromOutside(const LayoutObject& object, LayoutBox reference, Pixels margin)
{
    const double boxAspect = (reference.width() + 2 * margin) / (reference.height() + 2 * margin);
    // Compared the other way round, so that the object covers the box: 200 by 100 over 100 by 100
    // with a margin of 10 fits its height and becomes 240 by 120.
    if (aspectOf(object) < boxAspect)
        fitWidth(object, reference, margin);
    else
        fitHeight(object, reference, margin);
}

void fitWidth(const LayoutObject& object, LayoutBox reference, Pixels margin)
{
    const double width = reference.width() + 2 * margin;
    // The ratio is read as an argument, so still from the old size. The position stays as it is.
    setSize(object, width, width / aspectOf(object));
}

void fitHeight(const LayoutObject& object, LayoutBox reference, Pixels margin)
{
    const double height = reference.height() + 2 * margin;
    // Has to precede setHeight(), which changes the ratio: 200 by 100 brought to a height of 50
    // needs a width of 100, while a ratio read afterwards would be 4 and give 200.
    const double width = height * aspectOf(object);
    setHeight(object, height);
    setWidth(object, width);
}

} // namespace mq::LayoutUtil
