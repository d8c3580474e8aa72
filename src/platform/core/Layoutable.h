#pragma once

namespace mq {

/// A box that the layout helpers can measure and move: the objects of both display lists are such boxes.
class Layoutable {
public:
    virtual ~Layoutable() = default;

    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;

    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
};

} // namespace mq
