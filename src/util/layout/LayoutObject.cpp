/*
 * Lets rectangles take part in layout like display objects, through a RectangleAdapter, and reads
 * any Layoutable into the whole pixels of a LayoutBox.
 */
#include "util/layout/LayoutObject.h"

#include "util/layout/ILayoutMeasurable.h"

namespace mq {

namespace {

class RectangleAdapter final : public Layoutable {
public:
    // Writes go straight into the caller's rectangle, which has to outlive the adapter.
    explicit RectangleAdapter(Rectangle& shared) : _rectangle(shared) {}
    explicit RectangleAdapter(Rectangle&& own) : _own(own), _rectangle(_own) {}

    double x() const override { return _rectangle.x; }
    double y() const override { return _rectangle.y; }
    double width() const override { return _rectangle.width; }
    double height() const override { return _rectangle.height; }

    void setX(double x) override { _rectangle.x = x; }
    void setY(double y) override { _rectangle.y = y; }
    void setWidth(double width) override { _rectangle.width = width; }
    void setHeight(double height) override { _rectangle.height = height; }

private:
    Rectangle _own;
    Rectangle& _rectangle;
};

} // namespace

// Every conversion makes a new adapter, so the rectangle's address is the identity; with the
// adapter's, a group could not recognise a rectangle it already has.
LayoutObject::LayoutObject(Rectangle& rectangle) : _object(create<RectangleAdapter>(rectangle)), _identity(&rectangle)
{
}

// Its identity is the adapter itself, so two spacers of the same size are different elements.
LayoutObject::LayoutObject(Rectangle&& spacer) : LayoutObject(create<RectangleAdapter>(Rectangle(spacer))) {}

LayoutBox::LayoutBox(double left, double top, double width, double height)
    : _left(trunc32(left)), _top(trunc32(top)), _width(trunc32(width)), _height(trunc32(height))
{
}

LayoutBox::LayoutBox(const Layoutable& object) : _left(trunc32(object.x())), _top(trunc32(object.y()))
{
    const auto* measurable = dynamic_cast<const ILayoutMeasurable*>(&object);
    _width = measurable ? measurable->baseWidth() : trunc32(object.width());
    _height = measurable ? measurable->baseHeight() : trunc32(object.height());
}

} // namespace mq
