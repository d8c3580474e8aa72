#pragma once

#include "game/logicServer/math/Dot.h"
#include "platform/core/Geometry.h"

namespace mq::battle {
struct Rect;
}

namespace mq::game {

/// Converts between the battle's field units ("logic") and the units of the arena layer ("view"). For the second
/// player it turns the field by 180 degrees, so that each player has their own half at the bottom.
///
/// It is usable once its scale, size and zero location are set.
class ViewPort {
public:
    /// View units a field unit.
    void setViewScale(Point scale) { _viewScale = scale, recompute(); }
    void setLogicSize(Point size) { _logicSize = size, recompute(); }
    /// The top left corner of the field in the view, whichever way it is turned.
    void setZeroLocation(Point point) { _zeroLocation = point, recompute(); }
    /// The arena layer's transform within the screen.
    void setScreenTransformation(const Matrix& transform) { _screenToView = transform.inverted(); }
    void setFlip(bool flipped) { _isFlipped = flipped, recompute(); }
    void flip() { setFlip(!_isFlipped); }

    Point logicToView(double x, double y) const { return {_matrix.tx + x * _matrix.a, _matrix.ty + y * _matrix.d}; }
    Point viewToLogic(double x, double y) const { return {(x - _matrix.tx) / _matrix.a, (y - _matrix.ty) / _matrix.d}; }
    Point screenToLogic(double x, double y) const;
    Point dotToPoint(const battle::Dot& dot) const { return logicToView(dot.x, dot.y); }
    battle::Dot pointToDot(Point point) const;
    Rectangle rectToRectangle(const battle::Rect& rect) const;

    /// All four change the sign while the field is turned.
    double logicDistanceToViewX(double distance) const { return distance * _matrix.a; }
    double logicDistanceToViewY(double distance) const { return distance * _matrix.d; }
    double viewDistanceToLogicX(double distance) const { return distance / _matrix.a; }
    double viewDistanceToLogicY(double distance) const { return distance / _matrix.d; }

    /// Along x, and never negative.
    double scale() const { return _viewScale.x; }
    bool isFlipped() const { return _isFlipped; }
    /// From logic to view.
    const Matrix& matrix() const { return _matrix; }
    std::string toString() const;

private:
    void recompute();

    bool _isFlipped = false;
    Point _viewScale;
    Point _zeroLocation;
    Point _logicSize;
    Matrix _matrix = Matrix::scaling(0, 0);
    Matrix _screenToView;
};

} // namespace mq::game
