#pragma once

#include "platform/vector/DisplayObject.h"
#include "platform/vector/Graphics.h"

namespace mq::vec {

/// A drawing without children. A click on it goes to its parent.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }

protected:
    Rectangle ownBounds() const override { return _graphics.bounds(); }
    bool ownContentCovers(Point point) const override { return _graphics.covers(point); }
    void paintOwnContent(Canvas& canvas) const override { _graphics.paint(canvas); }

private:
    Graphics _graphics{*this};
};

} // namespace mq::vec
