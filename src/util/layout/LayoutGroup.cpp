/*
 * Measures, moves and arranges several layout objects as one box. The elements sit in a shared
 * Members object, itself a Layoutable, which lets a group be passed to LayoutUtil or put into
 * another group. Its measures are worked out from the elements on every call, so moving an element
 * can change the group's box at once. The arranging methods go through the elements in order and
 * leave the moving to LayoutUtil.
 */
#include "util/layout/LayoutGroup.h"

#include "platform/core/Error.h"
#include "util/ArrayUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq {

using namespace LayoutUtil;
using namespace MeasureUtil;

namespace {

/// Equal cells over an area, numbered in reading order.
struct Grid {
    int columns = 0;
    int rows = 0;
    // Its sides are whole pixels: an area 100 wide in 3 columns has cells of 33, at 0, 33 and 66,
    // and leaves 1 pixel over on the right.
    LayoutBox firstCell;

    void place(const LayoutObject& object, int cell) const
    {
        const int column = cell % columns;
        const int row = cell / columns;
        moveToPosition(object, firstCell.left() + column * firstCell.width(),
                       firstCell.top() + row * firstCell.height());
    }
};

/// The grid for `count` objects; of the two sides, the one that is not given follows from the other.
Grid gridOver(const Rectangle& area, int count, int columns, int rows)
{
    if (columns <= 0 && rows <= 0)
        throw Error("LayoutGroup -> spreadGrid: columns count or rows count should be setup!");
    // A division rounded up: 7 objects in 3 columns need (7 - 1) / 3 + 1 = 3 rows. An empty group
    // counts as one object; otherwise a side of 1 would give 0, by which the area is divided
    // below.
    const auto otherSide = [count](int side) { return (std::max(count, 1) - 1) / side + 1; };
    if (columns > 0)
        rows = otherSide(columns);
    else
        columns = otherSide(rows);
    return {columns, rows, {area.x, area.y, area.width / columns, area.height / rows}};
}

} // namespace

/// The group as the one box that the rest of layout sees.
class LayoutGroup::Members final : public Layoutable {
public:
    std::vector<LayoutObject> elements;

    double x() const override { return elements.empty() ? _emptyPosition.x : std::ranges::min(measureAll(getLeft)); }
    double y() const override { return elements.empty() ? _emptyPosition.y : std::ranges::min(measureAll(getTop)); }
    double width() const override { return elements.empty() ? 0 : std::ranges::max(measureAll(getRight)) - x(); }
    double height() const override { return elements.empty() ? 0 : std::ranges::max(measureAll(getBottom)) - y(); }

    void setX(double newX) override
    {
        // For an empty group x() returns newX after this, so the difference below is 0 and
        // shiftAll() leaves at once.
        if (elements.empty())
            _emptyPosition.x = newX;
        shiftAll(moveToSameLeft, newX - x());
    }

    void setY(double newY) override
    {
        if (elements.empty())
            _emptyPosition.y = newY;
        shiftAll(moveToSameTop, newY - y());
    }

    // Sizing a group ends here, also when the group is an element that growElementsToSameRight()
    // tries to grow.
    void setWidth(double) override { throw Error(CANNOT_BE_SIZED); }
    void setHeight(double) override { throw Error(CANNOT_BE_SIZED); }

private:
    static constexpr const char* CANNOT_BE_SIZED = "LayoutGroup has no size of its own to set";

    std::vector<int> measureAll(int (*measure)(LayoutBox)) const { return ArrayUtil::convertItems(elements, measure); }

    void shiftAll(void (*align)(const LayoutObject&, LayoutBox, Pixels), double delta)
    {
        // Not even a move by 0: it would cut the elements' positions to whole pixels.
        if (delta == 0)
            return;
        // Each element is its own reference, measured before it moves, so all shift by the same
        // distance.
        for (const LayoutObject& element : elements)
            align(element, element, delta);
    }

    Point _emptyPosition;
};

LayoutObject::LayoutObject(const LayoutGroup& group) : LayoutObject(group._members) {}

LayoutGroup::LayoutGroup() : _members(create<Members>()) {}

void LayoutGroup::addElement(const LayoutObject& object)
{
    // An element listed twice would be shifted twice by every move of the group.
    if (!ArrayUtil::contains(elements(), object))
        _members->elements.push_back(object);
}

void LayoutGroup::removeElement(const LayoutObject& object)
{
    ArrayUtil::removeItem(_members->elements, object);
}

void LayoutGroup::clear()
{
    _members->elements.clear();
}

const std::vector<LayoutObject>& LayoutGroup::elements() const
{
    return _members->elements;
}

int LayoutGroup::x() const
{
    return trunc32(_members->x());
}

int LayoutGroup::y() const
{
    return trunc32(_members->y());
}

int LayoutGroup::baseWidth() const
{
    return trunc32(_members->width());
}

int LayoutGroup::baseHeight() const
{
    return trunc32(_members->height());
}

void LayoutGroup::setX(Pixels x)
{
    _members->setX(x);
}

void LayoutGroup::setY(Pixels y)
{
    _members->setY(y);
}

void LayoutGroup::arrangeInHorizontalLineWithSpacing(Pixels spacing)
{
    // Goes forward because each element is placed against the one before it in its new place:
    // widths of 20, 30 and 10 from 0 with a spacing of 8 start at 0, 28 and 66.
    for (int i = 1; i < count(); ++i)
        moveRightOf(elements()[i], elements()[i - 1], spacing);
}

void LayoutGroup::arrangeInVerticalLineWithSpacing(Pixels spacing)
{
    for (int i = 1; i < count(); ++i)
        moveBelow(elements()[i], elements()[i - 1], spacing);
}

void LayoutGroup::arrangeInHorizontalLineWithGrid(Pixels step)
{
    for (int i = 1; i < count(); ++i)
        moveToSameLeft(elements()[i], elements().front(), i * step);
}

void LayoutGroup::arrangeInVerticalLineWithGrid(Pixels step)
{
    for (int i = 1; i < count(); ++i)
        moveToSameTop(elements()[i], elements().front(), i * step);
}

void LayoutGroup::arrangeToSameLeft(const Reference& reference)
{
    alignEach(moveToSameLeft, reference);
}

void LayoutGroup::arrangeToSameRight(const Reference& reference)
{
    alignEach(moveToSameRight, reference);
}

void LayoutGroup::arrangeToSameTop(const Reference& reference)
{
    alignEach(moveToSameTop, reference);
}

void LayoutGroup::arrangeToSameBottom(const Reference& reference)
{
    alignEach(moveToSameBottom, reference);
}

void LayoutGroup::arrangeToSameCenterX(const Reference& reference)
{
    alignEach(moveToSameCenterX, reference);
}

void LayoutGroup::arrangeToSameCenterY(const Reference& reference)
{
    alignEach(moveToSameCenterY, reference);
}

void LayoutGroup::growElementsToSameRight(const Reference& reference)
{
    alignEach(growToSameRight, reference);
}

void LayoutGroup::growElementsToSameBottom(const Reference& reference)
{
    alignEach(growToSameBottom, reference);
}

void LayoutGroup::alignEach(void (*align)(const LayoutObject&, LayoutBox, Pixels), const Reference& reference)
{
    // Measured once, before the loop. Without a reference this is the group's own box, which could
    // otherwise change under the elements still to be aligned.
    const LayoutBox box = reference.value_or(*this);
    for (const LayoutObject& element : elements())
        align(element, box, 0);
}

void LayoutGroup::spreadHorizontally(const Reference& reference)
{
    if (count() < 2) {
        arrangeToSameLeft(reference);
        return;
    }
    const LayoutBox box = reference.value_or(*this);
    double freeWidth = box.width();
    for (const LayoutObject& element : elements())
        freeWidth -= getWidth(element);
    const double gap = freeWidth / (count() - 1);

    double widthsBefore = 0;
    for (int i = 0; i < count(); ++i) {
        // Worked out from the box and not from the element before, so cut fractions do not add up:
        // in a box from 0 to 101, three widths of 20 have gaps of 20.5 and start at 0, 40 and 81.
        moveToLeftBound(elements()[i], box.left() + gap * i + widthsBefore);
        widthsBefore += getWidth(elements()[i]);
    }
    // Cutting to whole pixels may have left the last element short of the edge.
    moveToSameRight(elements().back(), reference.value_or(*this));
}

void LayoutGroup::spreadGrid(const Rectangle& area, int columns, int rows)
{
    const Grid grid = gridOver(area, count(), columns, rows);
    for (int i = 0; i < count(); ++i)
        grid.place(elements()[i], i);
}

void LayoutGroup::spreadGridInverseAndHorizontalCenter(const Rectangle& area, int columns, int rows)
{
    // More columns than objects would only add empty cells, so 3 objects asked into 5 columns get
    // 3. A side left at -1 stays -1 and still counts as not given.
    const int longestSide = std::max(count(), 1);
    const Grid grid = gridOver(area, count(), std::min(columns, longestSide), std::min(rows, longestSide));
    // The empty cells go to the front: 7 objects in 3 columns take 9 cells, so the first object
    // gets cell 2.
    const int emptyCells = grid.columns * grid.rows - count();
    for (int i = 0; i < count(); ++i) {
        const int cell = emptyCells + i;
        const int cellsToRowEnd = (cell / grid.columns + 1) * grid.columns;
        const double rowLength = std::min(grid.columns, cellsToRowEnd - emptyCells);
        const double freeWidth = Pixels(area.width) - rowLength * grid.firstCell.width();
        grid.place(elements()[i], cell);
        // In that example, with an area 90 wide at 0, the lone object of the first row stands at
        // 60, has 60 free and moves back by 30, to the middle.
        moveToSameLeft(elements()[i], elements()[i], -std::max(freeWidth, 0.0) / 2);
    }
}

} // namespace mq
