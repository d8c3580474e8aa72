#pragma once

#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"

namespace mq {

/// The slider at the right edge of a log list: a track, a thumb, and a pointer that reaches over the list.
class PanelSliderView final : public vec::Sprite {
public:
    static int trackWidth();
    static int pointerWidth();

    /// The list position that the user has dragged or double-clicked to.
    Signal1<double> onMoved;

    void setLayout(double height);
    void draw(double position, int maxPosition);
    int positionInPixels() const { return _positionInPixels; }

private:
    void init() override;
    void startDrag(vec::MouseEvent& event);
    void drag(const vec::MouseEvent& event);
    void endDrag();
    void moveToPixel(double pixel);

    Ref<vec::Shape> _pointer = create<vec::Shape>();
    Ref<vec::Shape> _runner = create<vec::Shape>();
    int _maxPosition = 0;
    int _positionInPixels = 0;
    int _maxPositionInPixels = 0;
    /// From the stage's y to the pixel position, during a drag.
    double _dragOffset = 0;
};

} // namespace mq
