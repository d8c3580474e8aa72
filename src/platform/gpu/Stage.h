#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/runtime/Input.h"

namespace mq::gpu {

/// The top of the GPU display list. It takes the touches that nothing else does; untouchable, it lets none begin.
class Stage : public DisplayObjectContainer {
public:
    Signal1<runtime::KeyEvent&> onKeyDown;
    Signal1<runtime::KeyEvent&> onKeyUp;

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int width, int height);

    DisplayObject* hitTest(Point localPoint) override;

private:
    int _stageWidth = 0;
    int _stageHeight = 0;
};

} // namespace mq::gpu
