#pragma once

#include "game/view/transitions/ScreensAnimation.h"
#include "util/animation/UniformTransformHelper.h"

namespace mq::gpu {
class Image;
class Texture;
} // namespace mq::gpu

namespace mq::display {
class NativeTextArea;
}

namespace mq::game {

class BattleScreen;
class BattleUI;

/// Opens a found battle: the arena settles from close up under a white flash, its name shows and fades, the two
/// players' banners meet and are swept off, the HUD arrives piece by piece and the fight caption pops. Its own pieces
/// are made at the first run, kept, and taken off the screen at every end.
class SearchToBattleAnimation final : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) override;

private:
    /// A banner with a player's name over what that player is in this battle.
    struct Banner {
        Ref<gpu::Sprite> sprite;
        Ref<gpu::Image> background;
        Ref<display::NativeTextArea> name;
        Ref<display::NativeTextArea> caption;
    };

    void createElements();
    static Banner createBanner(const Ref<gpu::Texture>& background, int captionSize);
    void setTexts();
    void addElements();
    void updateLayout();
    static void layOutBanner(const Banner& banner, Point centre);
    void buildTimeline();
    void complete() override;

    /// The arena's scale about its middle.
    double fieldScale() const { return _fieldZoom.scale; }
    void setFieldScale(double scale);

    Ref<BattleScreen> _screen;
    Ref<BattleUI> _hud;
    Ref<tween::Timeline> _timelineBattle;
    UniformTransformHelper _fieldZoom;

    Ref<gpu::Image> _white;
    Ref<gpu::Sprite> _arenaNameCont;
    Ref<display::NativeTextArea> _arenaAltTitle;
    Ref<display::NativeTextArea> _arenaTitle;
    Banner _oponentName;
    Banner _playerName;
    Ref<gpu::Sprite> _fightCont;
    Ref<display::NativeTextArea> _fight;
};

} // namespace mq::game
