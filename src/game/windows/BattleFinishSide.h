#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/tween/DelayedCall.h"

namespace mq::battle {
struct PlayerData;
}

namespace mq::display {
class NativeTextArea;
class TBFastArmature;
} // namespace mq::display

namespace mq::gpu {
class Image;
}

namespace mq::game {

/// One player's half of the battle's result: crowns, the winner's wings, name and clan. Its origin lies on the
/// dialog's centre line, amid the crowns.
class BattleFinishSide final : public gpu::Sprite {
public:
    struct Look;
    static const Look PLAYER;
    static const Look OPPONENT;

    /// The sprite's extent around its origin.
    static constexpr int TOP = -330;
    static constexpr int BOTTOM = 430;
    static constexpr int PLATE_TOP = 100;

    BattleFinishSide(const Look& look, Ref<display::NativeTextArea> nameLabel, Ref<display::NativeTextArea> clanLabel);

    /// The crowns begin to appear a moment later.
    void load(const battle::PlayerData& player, int score, bool isWinner, bool showClan);
    void advanceTime(double seconds);

    int clanRowBottom() const { return _clanRowBottom; }

private:
    void init() override;
    Ref<display::TBFastArmature> addArmature(const char* name);
    void showClanOf(const battle::PlayerData& player, bool isShown);
    void playNextCrown();

    const Look& _look;
    Ref<display::TBFastArmature> _spheres;
    Ref<display::TBFastArmature> _wings;
    Ref<display::TBFastArmature> _crowns;
    Ref<gpu::Image> _plate;
    Ref<display::NativeTextArea> _name;
    Ref<gpu::Image> _clanIcon;
    Ref<display::NativeTextArea> _clan;
    int _clanRowBottom = 0;

    int _score = 0;
    int _crownsShown = 0;
    tween::DelayedCall _firstCrown;
};

} // namespace mq::game
