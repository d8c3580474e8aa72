#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

struct ArenaLibItem;

/// The arena's picture behind the screens. It covers the screen and moves sideways by one segment for each tab.
class MainBackground final : public gpu::Sprite {
public:
    /// Loads the arena's library if need be, and cross-fades over that time.
    void changeTexture(const Ref<ArenaLibItem>& arena, double seconds = 0);
    void onShow();
    void onResize(int width, int height);

    void setParalaxXSegmentsCount(int count);
    /// Ignores a segment that does not exist.
    void setSegmentX(int segment);
    double getImageXBySegment(int segment) const;
    const Ref<gpu::Image>& image() const { return _image; }

private:
    void init() override;
    void showPicture(const Ref<gpu::Texture>& texture, double seconds);
    void placeHorizontally();

    Ref<gpu::Image> _image;
    Ref<gpu::Image> _shade;
    int _segmentsCount = 1;
    int _segment = 1;
};

} // namespace mq::game
