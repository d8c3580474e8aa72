#pragma once

#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
class ExternalAssetLibrary;
class TBFastArmature;
} // namespace mq::display

namespace mq::game {

struct ArenaLibItem;
struct EnterFrameEvent;

/// The animated picture of one arena, fetched on demand.
class ArenaAnimationItem : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// A call made while an earlier one still waits takes its place: only the later callback is called.
    void load(const ArenaLibItem& arena, const Handler<>& onReady);
    void play();
    void stop();

    /// The height at which the arena's ground lies; 0 until it has loaded.
    int arenaY() const { return _arenaY; }
    int baseWidth() const override { return _baseWidth; }
    int baseHeight() const override { return BASE_HEIGHT; }
    double width() const override { return baseWidth(); }
    double height() const override { return baseHeight(); }

private:
    static constexpr int BASE_HEIGHT = 750;

    void onLibraryLoaded(const Ref<display::ExternalAssetLibrary>& library);
    void createAnimation(display::ExternalAssetLibrary& library);
    void advance(const EnterFrameEvent& frame);

    Ref<display::TBFastArmature> _animation;
    Handler<> _onReady;
    int _arenaY = 0;
    int _baseWidth = 1;
};

} // namespace mq::game
