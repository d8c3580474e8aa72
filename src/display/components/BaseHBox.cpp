/*
 * Places children in a row from left to right, sizes itself to them and aligns them vertically.
 * Callbacks about children raise flags or adjust the size, then validate; rebuild() redoes the
 * horizontal pass, the height and the vertical pass in that order, since alignment needs the final
 * height. place() marks the box's own moves, so that their reports aren't taken for moves from
 * outside.
 */
#include "display/components/BaseHBox.h"

#include "display/components/displaySupport/IDisplaySupport.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>

namespace mq::display {

BaseHBox::BaseHBox(IDisplaySupport& displaySupport, int spacing, Align vAlign)
    : BaseComponentContainer(displaySupport.createDisplayContainer(), &displaySupport), _spacing(spacing),
      _vAlign(asVertical(vAlign))
{
}

void BaseHBox::rebuild(bool isFirst)
{
    BaseComponentContainer::rebuild(isFirst);
    if (isFirst || _needRebuildHLayoutAndWidth || _spacing != _lastSpacing)
        layOutHorizontally();
    if (isFirst || _needRebuildHeight)
        measureHeight();
    if (isFirst || _needRebuildVLayout || _height != _lastHeight || _vAlign != _lastVAlign) {
        for (const Ref<BaseComponent>& child : std::vector(_childComponents))
            place(*child, child->x(), alignedY(*child));
    }

    _lastHeight = _height;
    _lastSpacing = _spacing;
    _lastVAlign = _vAlign;
    _needRebuildHLayoutAndWidth = _needRebuildHeight = _needRebuildVLayout = false;
}

void BaseHBox::layOutHorizontally()
{
    int x = 0;
    // Widths 30 and 50 with spacing 10 give positions 0 and 40 and leave x at 100; less the last
    // spacing the width is 90.
    for (const Ref<BaseComponent>& child : std::vector(_childComponents)) {
        place(*child, x, child->y());
        x += trunc32(child->width()) + _spacing;
    }
    _width = _childComponents.empty() ? 0 : x - _spacing;
}

void BaseHBox::measureHeight()
{
    _height = 0;
    for (const Ref<BaseComponent>& child : _childComponents)
        _height = std::max(_height, trunc32(child->height()));
}

double BaseHBox::alignedY(const BaseComponent& child) const
{
    // For CENTER, a height of 40 and a child of 25 give 7.5, which move() truncates to 7.
    return shareBefore(_vAlign) * (_height - child.height());
}

void BaseHBox::place(BaseComponent& child, double x, double y)
{
    _isPlacingChild = true;
    const ScopeExit done([this] { _isPlacingChild = false; });
    child.move(x, y);
}

void BaseHBox::onChildAdded(BaseComponent& child)
{
    // The list already holds the child, so a size of 1 means it is the first and needs no spacing.
    const int x = _childComponents.size() == 1 ? 0 : _width + _spacing;
    _width = x + trunc32(child.width());
    // When the box grows, its rebuild aligns the other children anew.
    _height = std::max(_height, trunc32(child.height()));
    place(child, x, alignedY(child));
    validate();
}

void BaseHBox::onChildRemoved(BaseComponent& child)
{
    _needRebuildHLayoutAndWidth = true;
    // Only a child as tall as the box can have set its height.
    _needRebuildHeight = child.height() == _height;
    validate();
}

void BaseHBox::onChildrenRemoved()
{
    _width = 0;
    _height = 0;
    validate();
}

void BaseHBox::onChildMoved(BaseComponent& child)
{
    if (_isPlacingChild)
        return;
    // The vertical pass won't run for an unchanged height, so y is put right here; the horizontal
    // pass restores x.
    place(child, child.x(), alignedY(child));
    _needRebuildHLayoutAndWidth = true;
    validate();
}

void BaseHBox::onChildResized(BaseComponent&)
{
    _needRebuildHLayoutAndWidth = true;
    _needRebuildHeight = true;
    // At BOTTOM in a box of 40, a child growing from 20 to 30 must go from y 20 to 10 though the
    // box keeps its height; at TOP y stays 0.
    _needRebuildVLayout = _vAlign != Align::TOP;
    // A child whose size was stale reports it while it is being placed; the pass under way takes it into account.
    if (!_isPlacingChild)
        validate();
}

} // namespace mq::display
