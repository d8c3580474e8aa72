#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Layoutable.h"
#include "platform/gpu/ColorMatrix.h"
#include "platform/gpu/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace mq::gpu {

class DisplayObjectContainer;
class Painter;
class RenderLayer;
class Stage;

/// Auto takes the parent's.
enum class BlendMode : std::uint8_t { Auto, Normal, Add };

/// Anything in the GPU display list: it has a place in its parent, can be measured, touched and drawn.
///
/// A new kind overrides measure() and render(), and hitTest() when its bounds are not what catches touches.
class DisplayObject : public Object, public Layoutable, public EventListeners {
public:
    /// The bytes of an object that drawing reads: those of its front here and of what a container or a picture adds
    /// after DisplayObject.
    static constexpr std::size_t BYTES_READ_FIRST = 448;

    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    ~DisplayObject() override;

    /// Drops the listeners, the render layer and what the object owns. It stays in its parent.
    virtual void dispose();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent; }
    /// Null unless the object is in the stage's tree.
    Stage* stage() const;
    /// Whether it is that object or one of its descendants.
    bool isWithin(const DisplayObject* ancestor) const;
    void removeFromParent(bool dispose = false);

    double x() const override { return _x; }
    double y() const override { return _y; }
    void setX(double x) override { place(_x, x); }
    void setY(double y) override { place(_y, y); }
    Point position() const { return {x(), y()}; }
    void setPosition(double x, double y);
    void setPosition(Point point) { setPosition(point.x, point.y); }

    /// The point of the object that stands at (x, y), and that it is scaled and turned about.
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double x) { place(_pivotX, x); }
    void setPivotY(double y) { place(_pivotY, y); }
    void setPivot(double x, double y);
    /// Puts the pivot at those fractions of the bounds; the centre by default.
    void alignPivot(double across = 0.5, double down = 0.5);

    virtual double scaleX() const { return _scaleX; }
    virtual double scaleY() const { return _scaleY; }
    virtual void setScaleX(double scale) { place(_scaleX, scale); }
    virtual void setScaleY(double scale) { place(_scaleY, scale); }
    double scale() const { return scaleX(); }
    void setScale(double scale);

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { place(_rotation, radians); }

    /// The size of the bounds in the parent. Setting it rescales the object, and keeps a mirrored one mirrored.
    double width() const override { return bounds().width; }
    double height() const override { return bounds().height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// From the object's space to its parent's.
    const Matrix& transformationMatrix() const { return _isMatrixStale ? composeMatrix() : _matrix; }
    /// Position, scale and rotation follow; the pivot becomes 0.
    void setTransformationMatrix(const Matrix& matrix);
    /// From the object's space to another's; null is the space that the top of the tree stands in.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// In the parent's space.
    Rectangle bounds() const { return measure(transformationMatrix()); }
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    /// The box around the object once `matrix` has carried it out of its own space. Masks do not count.
    virtual Rectangle measure(const Matrix& matrix) const = 0;

    double alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void setAlpha(double alpha) { _alpha = alpha > 1 ? 1 : alpha > 0 ? alpha : 0; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    /// Only this rectangle of the object's own space is drawn and touched. Turned, it draws as its bounding box.
    const std::optional<Rectangle>& mask() const { return _mask; }
    void setMask(const std::optional<Rectangle>& mask) { _mask = mask; }

    /// Recolours the object and all below it; null for none.
    const ColorMatrix* filter() const { return _filter.get(); }
    void setFilter(const std::optional<ColorMatrix>& filter);

    /// With a layer the object is drawn when the layer's turn comes, looking as it would have in place.
    RenderLayer* renderLayer() const { return _renderLayer.get(); }
    void setRenderLayer(const Ref<RenderLayer>& layer);

    /// Draws in the object's own space; the painter has already applied its transform, alpha, mask and filter.
    virtual void render(Painter& painter) = 0;

    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }
    /// The topmost object that a touch at that point of this object's space would reach, or null.
    virtual DisplayObject* hitTest(Point localPoint);

    /// Calls this object's listeners and then, when the event bubbles, those of each ancestor.
    template <class E> void dispatchEvent(const EventType<E>& type, E& event, bool bubbles = false)
    {
        dispatchAlong(bubbles ? ancestry() : std::vector<Ref<DisplayObject>>{this}, type, event);
    }
    template <class E>
    static void dispatchAlong(std::span<const Ref<DisplayObject>> chain, const EventType<E>& type, E& event)
    {
        deliver(chain, type, event, &event);
    }
    /// This object, its parent, and so on to the top.
    std::vector<Ref<DisplayObject>> ancestry();

    /// State that an input adapter keeps about this object, and that ends with it.
    Ref<Object>& inputState() { return _inputState; }

protected:
    /// Visible, touchable and inside the mask: the first test of any hitTest().
    bool acceptsTouchAt(Point localPoint) const;

private:
    friend class DisplayObjectContainer;

    static void deliver(std::span<const Ref<DisplayObject>> chain, const EventKind& type, Event& event,
                        void* typedEvent);
    void place(double& field, double value)
    {
        field = value;
        _isMatrixStale = true;
    }
    const Matrix& composeMatrix() const;

    // First what drawing reads of every object in every frame, side by side: the walk of a crowded tree waits on
    // memory more than it computes, and each further cache line of an object is one more wait.
    mutable Matrix _matrix;
    double _alpha = 1;
    mutable bool _isMatrixStale = false;
    bool _visible = true;
    BlendMode _blendMode = BlendMode::Auto;
    bool _touchable = true;
    bool _useHandCursor = false;
    std::unique_ptr<ColorMatrix> _filter;
    Ref<RenderLayer> _renderLayer;
    std::optional<Rectangle> _mask;
    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    /// How much further than the x axis the y axis is turned; only a matrix can bring it in.
    double _skew = 0;
    DisplayObjectContainer* _parent = nullptr;
    Ref<Object> _inputState;
    std::string _name;
};

} // namespace mq::gpu
