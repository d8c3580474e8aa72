#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Layoutable.h"
#include "platform/core/Signal.h"
#include "platform/gpu/ColorMatrix.h"
#include "platform/vector/Filters.h"

#include <optional>
#include <span>
#include <string>

/// The vector display list: shapes, bitmaps and text fields that the processor draws. Its stage lies above the GPU
/// display list and carries the application frame and the developer tools; its objects can also be drawn into bitmaps.
namespace mq::vec {

class Canvas;
class DisplayObjectContainer;
class Stage;

/// Anything that can be shown. Bounds include hidden children and leave out filters.
class DisplayObject : public Object, public Layoutable {
public:
    Signal onAddedToStage;
    Signal onRemovedFromStage;

    /// Empty until one is given.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent; }
    /// Null unless the object is on it.
    Stage* stage() const;
    void removeFromParent();

    double x() const override { return _x; }
    double y() const override { return _y; }
    void setX(double x) override { change(_x, x); }
    void setY(double y) override { change(_y, y); }
    /// Measured in the parent's space; setting them changes the scale.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { change(_scaleX, scale); }
    void setScaleY(double scale) { change(_scaleY, scale); }
    /// In degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { change(_rotation, degrees); }

    bool visible() const { return _visible; }
    void setVisible(bool visible) { change(_visible, visible); }
    /// The colour transform's alpha multiplier.
    double alpha() const { return _colorTransform.alphaMultiplier; }
    void setAlpha(double alpha);
    const gpu::ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const gpu::ColorTransform& transform) { change(_colorTransform, transform); }
    const Filters& filters() const { return _filters; }
    void setFilters(const Filters& filters) { change(_filters, filters); }

    /// Shows only that part of the object, with its corner at the object's position.
    const std::optional<Rectangle>& scrollRect() const { return _scrollRect; }
    void setScrollRect(const std::optional<Rectangle>& rectangle) { change(_scrollRect, rectangle); }
    /// Shows only what lies inside the mask's bounds. The mask itself is not drawn, and its alpha plays no part.
    const Ref<DisplayObject>& mask() const { return _mask; }
    void setMask(Ref<DisplayObject> mask);

    /// From the object's space to its parent's.
    Matrix matrix() const;
    /// From the object's space to another's; null stands for the stage's.
    Matrix matrixTo(const DisplayObject* space) const;
    Rectangle getBounds(const DisplayObject* space) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Where the pointer is, in the object's space.
    Point mousePosition() const;

    /// Draws the object with its filters, but placed by `matrix` instead of its own position and scale.
    void drawInto(gpu::BitmapData& bitmap, const Matrix& matrix = {}) const;
    /// Has the object painted again. Only a change that it cannot see needs this: new pixels in a bitmap.
    void invalidate();

protected:
    /// The object's content, without its children, in its own space.
    virtual Rectangle ownBounds() const = 0;
    virtual bool ownContentCovers(Point point) const { return ownBounds().contains(point); }
    virtual void paintOwnContent(Canvas& canvas) const = 0;
    /// Back to front.
    virtual std::span<const Ref<DisplayObject>> children() const { return {}; }

    template <class T> void change(T& property, const T& value)
    {
        if (property == value)
            return;
        property = value;
        invalidate();
    }

private:
    friend class DisplayObjectContainer;
    friend class MouseDispatcher;
    friend class Stage;

    bool isShown() const { return _visible && !_maskedObject; }
    Rectangle boundsUnder(const Matrix& matrix) const;
    /// What the mask and the scroll rectangle leave, in the object's space.
    std::optional<Rectangle> clip() const;
    bool clipContains(Point point) const;
    bool covers(Point point) const;

    /// All that painting can touch, filters included.
    Rectangle paintedArea(const Matrix& toDevice) const;
    void paint(Canvas& canvas, const Matrix& toDevice) const;
    void paintContent(Canvas& canvas, const Matrix& toDevice) const;
    /// Adds where changed objects were and where they are now, and marks them as painted.
    void collectDamage(const Matrix& toStage, Rectangle& damage, bool hasAncestorChanged);

    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    bool _visible = true;
    gpu::ColorTransform _colorTransform;
    Filters _filters;
    std::optional<Rectangle> _scrollRect;
    Ref<DisplayObject> _mask;
    Weak<DisplayObject> _maskedObject;

    bool _hasChanged = true;
    bool _hasChangedDescendant = false;
    Rectangle _lastPaintedArea;
};

} // namespace mq::vec
