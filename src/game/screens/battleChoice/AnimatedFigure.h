#pragma once

#include "frameworks/skeletal/TBArmature.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::game {

struct EnterFrameEvent;

/// An armature of the menus' animation library, which follows the frame ticker between start() and stop().
class AnimatedFigure : public gpu::Sprite {
public:
    explicit AnimatedFigure(std::string armatureName) : _armatureName(std::move(armatureName)) {}

    void play(std::string_view animation) { _armature->animation().gotoAndPlay(animation); }
    /// Stands on the animation's first frame.
    void pose(std::string_view animation) { _armature->animation().gotoAndStop(animation); }
    void start();
    void stop();

protected:
    void init() override;

    Ref<display::TBArmature> _armature;

private:
    void advance(const EnterFrameEvent& frame);

    std::string _armatureName;
    /// From start() to stop().
    ShowingScope _running;
};

/// A closed chest of any kind, which hops when it plays.
class ChestFigure final : public AnimatedFigure {
public:
    ChestFigure() : AnimatedFigure("open_chest/mainAnim") {}

    /// Leaves the chest standing still.
    void setChestAsset(const std::string& chestAsset);
    void hop() { play(HOP); }
    void standStill() { pose(HOP); }

private:
    static constexpr const char* HOP = "ani1";

    void init() override;

    Ref<gpu::Image> _picture;
    Point _center;
};

} // namespace mq::game
