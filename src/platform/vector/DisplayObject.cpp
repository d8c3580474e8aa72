/*
 * Places, measures, hit-tests and paints a display object together with its children. Bounds, hit
 * tests and painting all build on matrix(), and clip() limits the last two. A change climbs the
 * tree: invalidate() sets flags on the object and its ancestors. collectDamage() walks down along
 * those flags, joins old and new painted areas into one rectangle and clears the flags. paint()
 * draws straight to the canvas where it can, and otherwise through a layer that takes the filters,
 * colours and alpha.
 */
#include "platform/vector/DisplayObject.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/Stage.h"

#include <algorithm>
#include <numbers>

namespace mq::vec {

namespace {

/// Hairlines and anti-aliasing touch the pixels next to an object's bounds.
constexpr double EDGE_PIXELS = 2;

/// Unlike Rectangle::united, this keeps the extent of a line, which has no area.
Rectangle spanning(const Rectangle& first, const Rectangle& second)
{
    // Without this, an empty box at the origin would pull the result towards (0, 0).
    if (first.width == 0 && first.height == 0)
        return second;
    if (second.width == 0 && second.height == 0)
        return first;
    const Point corner{std::min(first.x, second.x), std::min(first.y, second.y)};
    return {corner.x, corner.y, std::max(first.right(), second.right()) - corner.x,
            std::max(first.bottom(), second.bottom()) - corner.y};
}

void transformColors(gpu::BitmapData& layer, const gpu::ColorTransform& transform)
{
    for (std::uint32_t& pixel : std::span(layer.pixels(), static_cast<std::size_t>(layer.width()) * layer.height())) {
        const double oldAlpha = pixel >> 24;
        // A clear pixel holds no colour to recover, and the division below would be by zero, so it
        // stays clear even with a positive alpha offset.
        if (oldAlpha == 0)
            continue;
        const double alpha = std::clamp(oldAlpha * transform.alphaMultiplier + transform.alphaOffset, 0.0, 255.0);
        const auto channel = [&](int shift, double multiplier, double offset) {
            // Pixels are premultiplied, so the channel is divided by the old alpha first and
            // multiplied by the new one last. With alpha 128, red 64 and an alpha multiplier of
            // 0.5, straight red is 127.5, the new alpha 64 and the stored red 32.
            const double straight = (pixel >> shift & 0xFF) * 255 / oldAlpha * multiplier + offset;
            return static_cast<std::uint32_t>(trunc32(std::clamp(straight, 0.0, 255.0) * alpha / 255 + 0.5)) << shift;
        };
        pixel = static_cast<std::uint32_t>(trunc32(alpha + 0.5)) << 24 |
                channel(16, transform.redMultiplier, transform.redOffset) |
                channel(8, transform.greenMultiplier, transform.greenOffset) |
                channel(0, transform.blueMultiplier, transform.blueOffset);
    }
}

} // namespace

Stage* DisplayObject::stage() const
{
    // Only the root can be the stage, so a tree whose root is something else gives null.
    if (!_parent)
        return dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
    return _parent->stage();
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        _parent->removeChild(this);
}

double DisplayObject::width() const
{
    return boundsUnder(matrix()).width;
}

double DisplayObject::height() const
{
    return boundsUnder(matrix()).height;
}

void DisplayObject::setWidth(double width)
{
    // Measured without scale or rotation: content 50 wide set to 100 gets scale 2. Content without
    // width keeps its scale, as no factor could stretch it.
    if (const double unscaled = boundsUnder({}).width; unscaled > 0)
        setScaleX(width / unscaled);
}

void DisplayObject::setHeight(double height)
{
    if (const double unscaled = boundsUnder({}).height; unscaled > 0)
        setScaleY(height / unscaled);
}

void DisplayObject::setAlpha(double alpha)
{
    change(_colorTransform.alphaMultiplier, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setMask(Ref<DisplayObject> mask)
{
    // The old mask is invalidated while still linked. Once unlinked it counts as an object to be
    // shown again.
    if (_mask) {
        _mask->invalidate();
        _mask->_maskedObject.reset();
    }
    _mask = std::move(mask);
    if (_mask) {
        _mask->_maskedObject = this;
        _mask->invalidate();
    }
    invalidate();
}

Matrix DisplayObject::matrix() const
{
    Matrix matrix = Matrix::scaling(_scaleX, _scaleY);
    // The shift comes before the scaling, so the rectangle's corner lands on the object's
    // position. With a corner at (10, 20), scale 2 and position (100, 50), the point (15, 20) goes
    // to (5, 0), then (10, 0), then (110, 50).
    if (_scrollRect)
        matrix = Matrix::translation(-_scrollRect->x, -_scrollRect->y).then(matrix);
    if (_rotation != 0)
        matrix = matrix.then(Matrix::rotation(_rotation * std::numbers::pi / 180));
    return matrix.then(Matrix::translation(x(), y()));
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    Matrix upward;
    for (const DisplayObject* object = this; object != space; object = object->_parent) {
        // The walk passed the root without meeting `space`, which is therefore no ancestor: go up
        // to the root, then down by the inverse of the other path. A null `space` ends the loop
        // first, so the recursion is one level deep.
        if (!object)
            return upward.then(space->matrixTo(nullptr).inverted());
        upward = upward.then(object->matrix());
    }
    return upward;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    return boundsUnder(matrixTo(space));
}

Rectangle DisplayObject::boundsUnder(const Matrix& matrix) const
{
    Rectangle bounds = matrix.transformBounds(_scrollRect.value_or(ownBounds()));
    // A scroll rectangle stands for the whole object, however far its children reach.
    if (!_scrollRect) {
        for (const Ref<DisplayObject>& child : children())
            bounds = spanning(bounds, child->boundsUnder(child->matrix().then(matrix)));
    }
    return bounds;
}

Point DisplayObject::localToGlobal(Point point) const
{
    return matrixTo(nullptr).transformPoint(point);
}

Point DisplayObject::globalToLocal(Point point) const
{
    return matrixTo(nullptr).inverted().transformPoint(point);
}

Point DisplayObject::mousePosition() const
{
    return globalToLocal(Stage::instance().pointerPosition());
}

std::optional<Rectangle> DisplayObject::clip() const
{
    // No value means unlimited, unlike an empty rectangle, which hides everything.
    if (!_mask)
        return _scrollRect;
    const Rectangle masked = _mask->getBounds(this);
    return _scrollRect ? masked.intersection(*_scrollRect) : masked;
}

bool DisplayObject::clipContains(Point point) const
{
    const std::optional<Rectangle> shown = clip();
    return !shown || shown->contains(point);
}

bool DisplayObject::covers(Point point) const
{
    if (!clipContains(point))
        return false;
    return ownContentCovers(point) || std::ranges::any_of(children(), [&](const Ref<DisplayObject>& child) {
               return child->isShown() && child->covers(child->matrix().inverted().transformPoint(point));
           });
}

void DisplayObject::drawInto(gpu::BitmapData& bitmap, const Matrix& matrix) const
{
    Canvas canvas(bitmap);
    // Visibility is tested by whoever calls paint(), so a hidden object is drawn here too.
    paint(canvas, matrix);
}

Rectangle DisplayObject::paintedArea(const Matrix& toDevice) const
{
    Rectangle area;
    // The margin gives a line an area, so that united() keeps it: 10 by 0 becomes 14 by 4.
    if (const Rectangle own = ownBounds(); own.width > 0 || own.height > 0)
        area = toDevice.transformBounds(own).inflated(EDGE_PIXELS, EDGE_PIXELS);
    for (const Ref<DisplayObject>& child : children()) {
        if (child->isShown())
            area = area.united(child->paintedArea(child->matrix().then(toDevice)));
    }
    // Clipping comes before the filters' reach, as in paint(), because a filter spreads the
    // clipped picture beyond the clip.
    if (const std::optional<Rectangle> shown = clip())
        area = area.intersection(toDevice.transformBounds(*shown));
    const int reach = reachOf(_filters);
    return area.isEmpty() ? Rectangle{} : area.inflated(reach, reach);
}

void DisplayObject::paint(Canvas& canvas, const Matrix& toDevice) const
{
    gpu::ColorTransform alphaOnly;
    alphaOnly.alphaMultiplier = alpha();
    // With a tint, zero alpha doesn't end the painting, because an alpha offset can still make
    // pixels visible.
    const bool isTinted = _colorTransform != alphaOnly;
    if (!isTinted && alpha() <= 0)
        return;
    if (!isTinted && alpha() >= 1 && _filters.empty()) {
        paintContent(canvas, toDevice);
        return;
    }

    const Rectangle pixels = canvas.relevantPixels(paintedArea(toDevice), reachOf(_filters));
    if (pixels.isEmpty())
        return;
    gpu::BitmapData layer = createLayer(pixels);
    {
        // The layer starts at the area's corner, not at the device's origin, and is drawn back at
        // that same corner.
        Canvas layerCanvas(layer, pixels.topLeft());
        paintContent(layerCanvas, toDevice);
    }
    applyFilters(layer, _filters);
    if (isTinted)
        transformColors(layer, _colorTransform);
    // A tint has already put the alpha into the layer; passing it again would turn 0.5 into 0.25.
    canvas.drawLayer(layer, pixels.topLeft(), isTinted ? 1 : alpha());
}

void DisplayObject::paintContent(Canvas& canvas, const Matrix& toDevice) const
{
    const Canvas::SavedState saved(canvas);
    if (!canvas.setToDevice(toDevice))
        return;
    // The clip is in the object's space, so the canvas must have the object's matrix by now.
    if (const std::optional<Rectangle> shown = clip())
        canvas.clipTo(*shown);
    paintOwnContent(canvas);
    for (const Ref<DisplayObject>& child : children()) {
        if (child->isShown())
            child->paint(canvas, child->matrix().then(toDevice));
    }
}

void DisplayObject::invalidate()
{
    _hasChanged = true;
    if (DisplayObject* masked = _maskedObject.get())
        masked->invalidate();
    for (DisplayObject* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        // Without this flag collectDamage() would turn back at an unchanged ancestor and never
        // reach the change.
        ancestor->_hasChangedDescendant = true;
        // A filter spreads the change beyond the descendant's own area.
        if (!ancestor->_filters.empty())
            ancestor->_hasChanged = true;
    }
}

void DisplayObject::collectDamage(const Matrix& toStage, Rectangle& damage, bool hasAncestorChanged)
{
    if (!hasAncestorChanged && !_hasChanged && !_hasChangedDescendant)
        return;
    const Rectangle area = isShown() ? paintedArea(toStage) : Rectangle{};
    // Both places need repainting: the old one to erase, the new one to draw. Under a changed
    // ancestor nothing is added, since that ancestor's own areas include this object's, but the
    // walk goes on to renew the remembered areas.
    if (_hasChanged && !hasAncestorChanged)
        damage = damage.united(_lastPaintedArea).united(area);
    if (isShown()) {
        for (const Ref<DisplayObject>& child : children())
            child->collectDamage(child->matrix().then(toStage), damage, hasAncestorChanged || _hasChanged);
    }
    _lastPaintedArea = area;
    // Cleared only after the children, which are told of this object's change through the flag.
    _hasChanged = false;
    _hasChangedDescendant = false;
}

} // namespace mq::vec
