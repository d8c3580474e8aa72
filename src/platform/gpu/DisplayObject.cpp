/*
 * Implements placement, coordinate conversion, touch testing and event delivery for nodes of the
 * display tree. Setters only store values and mark the matrix stale; composeMatrix() rebuilds it
 * on the next read. Conversions between spaces, bounds and global points all go through
 * getTransformationMatrix(), which walks the parent links.
 */
#include "platform/gpu/DisplayObject.h"

#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/Stage.h"

#include <cmath>

namespace mq::gpu {

namespace {

/// The scale at which something of `natural` size has the `wanted` one, mirrored as `current` is.
double scaleToFit(double wanted, double natural, double current)
{
    // Nothing can be stretched from zero size, so the scale stays as it was, or becomes 1 if it
    // was not finite.
    if (natural == 0)
        return std::isfinite(current) ? current : 1;
    return std::signbit(current) ? -wanted / natural : wanted / natural;
}

struct Axis {
    double scale;
    double angle;
};

/// An axis that points backwards counts as mirrored, not as turned half round.
Axis axisAlong(double along, double across)
{
    // Keeps the angle within a quarter turn either way: (-2, 0) gives scale -2 and angle 0, and
    // (-1, 1) gives about -1.41 and -45 degrees.
    const double sign = along < 0 ? -1 : 1;
    if (across == 0)
        return {along, 0};
    return {sign * std::sqrt(along * along + across * across), std::atan2(sign * across, sign * along)};
}

} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::dispose()
{
    removeEventListeners();
    _inputState.reset();
    _renderLayer.reset();
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    // The top may be any object when the tree is not on a stage; the cast then gives null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

bool DisplayObject::isWithin(const DisplayObject* ancestor) const
{
    const DisplayObject* at = this;
    while (at && at != ancestor)
        at = at->_parent;
    return at != nullptr;
}

void DisplayObject::removeFromParent(bool dispose)
{
    // A parent takes over both removal and disposal; an object without one is disposed of
    // directly, so the flag works either way.
    if (_parent)
        _parent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y)
{
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::alignPivot(double across, double down)
{
    // Measured in the object's own space, where pivots are given. The position is left alone, so
    // the object shifts on screen.
    const Rectangle box = measure({});
    setPivot(box.x + box.width * across, box.y + box.height * down);
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setWidth(double width)
{
    const double current = scaleX();
    // Measuring at scale 1 gives the natural size even if the scale was 0. The old scale is read
    // first because its sign decides the mirroring.
    setScaleX(1);
    setScaleX(scaleToFit(width, bounds().width, current));
}

void DisplayObject::setHeight(double height)
{
    const double current = scaleY();
    setScaleY(1);
    setScaleY(scaleToFit(height, bounds().height, current));
}

const Matrix& DisplayObject::composeMatrix() const
{
    if (_rotation == 0 && _skew == 0)
        _matrix = Matrix::scaling(_scaleX, _scaleY);
    else
        _matrix = {_scaleX * std::cos(_rotation), _scaleX * std::sin(_rotation), -_scaleY * std::sin(_rotation + _skew),
                   _scaleY * std::cos(_rotation + _skew)};
    // The matrix has no translation yet, so this is the pivot scaled and turned. With x 100, pivot
    // 10 and scale 2, tx becomes 80, and the pivot lands on 80 + 20 = 100.
    const Point pivot = _matrix.transformPoint({_pivotX, _pivotY});
    _matrix.tx = _x - pivot.x;
    _matrix.ty = _y - pivot.y;
    _isMatrixStale = false;
    return _matrix;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix)
{
    const Axis across = axisAlong(matrix.a, matrix.b);
    const Axis down = axisAlong(matrix.d, -matrix.c);
    _x = matrix.tx;
    _y = matrix.ty;
    _pivotX = _pivotY = 0;
    _scaleX = across.scale;
    _scaleY = down.scale;
    _rotation = across.angle;
    _skew = down.angle - across.angle;
    // The given matrix is kept as it is, so rounding in the split into scale and angles shows only
    // after a later setter forces it to be recomposed.
    _matrix = matrix;
    _isMatrixStale = false;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const
{
    // Meeting at the nearest common ancestor keeps a flattened object further up out of the inversion.
    Matrix up;
    const DisplayObject* common = this;
    // A null target never matches, so the climb runs past the top and includes the top's own
    // matrix.
    for (; common && !(targetSpace && targetSpace->isWithin(common)); common = common->_parent)
        up = up.then(common->transformationMatrix());
    if (common == targetSpace)
        return up;

    // Climbs from the target to the same ancestor; inverted, that leads down into the target's
    // space. For objects in separate trees both climbs end at null, which treats the tops as
    // standing in one space.
    Matrix down;
    for (const DisplayObject* at = targetSpace; at != common; at = at->_parent)
        down = down.then(at->transformationMatrix());
    return up.then(down.inverted());
}

Point DisplayObject::localToGlobal(Point point) const
{
    return getTransformationMatrix(nullptr).transformPoint(point);
}

Point DisplayObject::globalToLocal(Point point) const
{
    return getTransformationMatrix(nullptr).inverted().transformPoint(point);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    return measure(getTransformationMatrix(targetSpace));
}

void DisplayObject::setFilter(const std::optional<ColorMatrix>& filter)
{
    // Overwrites in place, so a pointer from filter() stays valid while one filter replaces
    // another; clearing the filter frees it.
    if (filter && _filter)
        *_filter = *filter;
    else
        _filter = filter ? std::make_unique<ColorMatrix>(*filter) : nullptr;
}

void DisplayObject::setRenderLayer(const Ref<RenderLayer>& layer)
{
    _renderLayer = layer;
}

bool DisplayObject::acceptsTouchAt(Point localPoint) const
{
    return _visible && _touchable && (!_mask || _mask->contains(localPoint));
}

DisplayObject* DisplayObject::hitTest(Point localPoint)
{
    return acceptsTouchAt(localPoint) && measure({}).contains(localPoint) ? this : nullptr;
}

std::vector<Ref<DisplayObject>> DisplayObject::ancestry()
{
    // The references keep each object alive, and the route fixed, even if a listener takes objects
    // out of the tree.
    std::vector<Ref<DisplayObject>> chain;
    for (DisplayObject* at = this; at; at = at->_parent)
        chain.emplace_back(at);
    return chain;
}

void DisplayObject::deliver(std::span<const Ref<DisplayObject>> chain, const EventKind& type, Event& event,
                            void* typedEvent)
{
    for (const Ref<DisplayObject>& object : chain) {
        // Checked before each object, so stopping the event spares the remaining ancestors, and an
        // event that arrives stopped reaches no one.
        if (event.isStopped())
            return;
        event.target = chain.front().get();
        event.currentTarget = object.get();
        object->callListeners(type, event, typedEvent);
    }
}

} // namespace mq::gpu
