#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::display {
class StarMC;
}

namespace mq::game {

struct ArenaLibItem;
struct EnterFrameEvent;

/// The picture of an arena, its looping clip, and the shadow over both. The clip runs on real time, so it also moves
/// while a battle is paused.
class ArenaBackground final : public gpu::Sprite {
public:
    /// The size that the arenas are drawn for, in view units.
    static constexpr Rectangle DESIGN{0, 0, 2731, 2048};

    void show(const ArenaLibItem& arena);
    void hide();
    void centerOn(const Rectangle& visibleArea);

private:
    void init() override;
    void onFrame(const EnterFrameEvent& event);

    Ref<gpu::Image> _picture;
    Ref<display::StarMC> _clip;
    Ref<gpu::Image> _shadow;
    /// From show() to hide().
    ShowingScope _shown;
};

} // namespace mq::game
