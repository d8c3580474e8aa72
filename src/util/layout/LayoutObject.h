#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Layoutable.h"
#include "platform/core/Numbers.h"
#include "platform/core/Ref.h"

#include <concepts>

// The argument types of the layout operations. Callers never name them: whatever they have converts.

namespace mq {

class LayoutGroup;

/// A coordinate, size or offset. Layout works in whole pixels, so any number is cut toward zero on the way in.
class Pixels {
public:
    Pixels(double value) : _value(trunc32(value)) {}

    /// A double, so that sums cannot overflow.
    operator double() const { return _value; }

private:
    int _value;
};

/// What layout moves or sizes: a display object of either list (by Ref, pointer or reference), a LayoutGroup or a
/// Rectangle variable. It refers to that object and does not copy it.
class LayoutObject {
public:
    template <std::derived_from<Layoutable> T>
    LayoutObject(const Ref<T>& object) : _object(object), _identity(&*_object)
    {
    }
    template <std::derived_from<Layoutable> T> LayoutObject(T* object) : LayoutObject(Ref<T>(object)) {}
    template <std::derived_from<Layoutable> T> LayoutObject(T& object) : LayoutObject(&object) {}
    LayoutObject(const LayoutGroup& group);
    LayoutObject(Rectangle& rectangle);
    /// A rectangle that nobody else holds serves a group as a spacer.
    LayoutObject(Rectangle&& spacer);

    Layoutable& operator*() const { return *_object; }
    Layoutable* operator->() const { return &*_object; }
    bool operator==(const LayoutObject& other) const { return _identity == other._identity; }

private:
    Ref<Layoutable> _object;
    const void* _identity;
};

/// The measures of a layout object at one moment, in whole pixels. The origin counts as the top-left corner, and an
/// ILayoutMeasurable counts with its base size. Also made from `Rectangle{.width = w}` or `{x, y, width, height}`.
class LayoutBox {
public:
    LayoutBox(double left, double top, double width, double height);
    LayoutBox(const Rectangle& rectangle) : LayoutBox(rectangle.x, rectangle.y, rectangle.width, rectangle.height) {}
    LayoutBox(const Layoutable& object);
    template <std::derived_from<Layoutable> T> LayoutBox(const Ref<T>& object) : LayoutBox(*object) {}
    template <std::derived_from<Layoutable> T> LayoutBox(T* object) : LayoutBox(Ref<T>(object)) {}
    LayoutBox(const LayoutGroup& group) : LayoutBox(*LayoutObject(group)) {}
    LayoutBox(const LayoutObject& object) : LayoutBox(*object) {}

    int left() const { return _left; }
    int top() const { return _top; }
    int width() const { return _width; }
    int height() const { return _height; }
    int right() const { return sum(_left, _width); }
    int bottom() const { return sum(_top, _height); }
    int centerX() const { return sum(_left, half(_width)); }
    int centerY() const { return sum(_top, half(_height)); }

private:
    static int sum(double a, double b) { return trunc32(a + b); }
    /// In whole pixels: half of an odd length is rounded down.
    static int half(int length) { return length / 2; }

    int _left;
    int _top;
    int _width;
    int _height;
};

} // namespace mq
