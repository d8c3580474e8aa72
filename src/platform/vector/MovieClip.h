#pragma once

#include "platform/vector/Sprite.h"

namespace mq::vec {

/// A sprite that shows one picture of a series behind its other children, the next one on every frame. It loops and
/// begins playing. Frames are counted from 1.
class MovieClip : public Sprite {
public:
    explicit MovieClip(std::vector<Ref<DisplayObject>> frames = {}) : _frames(std::move(frames)) {}

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;
    bool isPlaying() const { return _isPlaying; }

    void play();
    void stop();
    /// A frame that does not exist stands for the nearest one.
    void gotoAndStop(int frame);

protected:
    void init() override;

private:
    void advance();
    void show(int frame);

    std::vector<Ref<DisplayObject>> _frames;
    int _currentFrame = 1;
    bool _isPlaying = false;
};

} // namespace mq::vec
