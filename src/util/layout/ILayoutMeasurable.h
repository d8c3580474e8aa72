#pragma once

namespace mq {

/// A widget whose size for layout differs from what it draws: a button that shrinks when pressed, a panel whose
/// content overflows.
class ILayoutMeasurable {
public:
    virtual ~ILayoutMeasurable() = default;

    virtual int baseWidth() const = 0;
    virtual int baseHeight() const = 0;
};

/// A widget that arranges itself for a new size instead of being stretched to it.
class ILayoutResizable : public ILayoutMeasurable {
public:
    virtual void setBaseWidth(int width) = 0;
    virtual void setBaseHeight(int height) = 0;
};

/// A widget that takes its place and size in one step.
class ILayoutable {
public:
    virtual ~ILayoutable() = default;

    virtual void setLayout(int x, int y, int width, int height) = 0;
};

} // namespace mq
