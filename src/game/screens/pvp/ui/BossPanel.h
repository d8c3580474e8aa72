#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "util/ShowingScope.h"

#include <array>

namespace mq::display {
class TBFastArmature;
}

namespace mq::game {

class Audio;
class CustomButton;
struct EnterFrameEvent;

/// One fight offer of the PvE tab: the boss, a fight button with its energy cost and the chest it can win. Once its
/// row of three small bosses exists it is the challenge panel, which shows the progress through the current pack.
class BossPanel final : public ShowingPanel<gpu::Sprite> {
public:
    static constexpr int RANDOM = 0;
    static constexpr int CHALLENGE = 1;

    explicit BossPanel(Handler<> onFight, ScreenLabels labels = {}, Ref<gpu::RenderLayer> imageLayer = {});

    void createBoss3Panel();
    /// "blue" or "red".
    void setTitleBG(std::string_view color);
    /// The flag: the fight is available, for the random panel; the arena is completed, for the challenge panel.
    void load(int bossIndex = 0, bool flag = false);
    void updateLayout();

    int panelType() const { return _smallBosses[0].armature ? CHALLENGE : RANDOM; }
    void setTitle(const std::string& text);
    void setDescription(const std::string& text);
    void setEnergyCoast(const std::string& text);
    void setChestDescription(const std::string& text);
    void setChestTitle(const std::string& text, std::uint32_t color);
    void setFightBtnEnabled(bool enabled);
    void setBossTexture(const Ref<gpu::Texture>& texture);
    void setChestTexture(const Ref<gpu::Texture>& texture);

    /// A label over a row of an icon and a text, as on the fight button: the wider of the two starts at the left and
    /// the other is centred on it.
    static void stackButtonContent(const Ref<display::NativeTextArea>& label, const Ref<gpu::Image>& icon,
                                   const Ref<display::NativeTextArea>& value);

    const Ref<CustomButton>& fightButton() const { return _fightButton; }
    const Ref<gpu::Image>& chestPicture() const { return _chestPicture; }
    const Ref<display::TBFastArmature>& bigBoss() const { return _bigBoss; }
    /// Of the small boss k: the plain picture, its darkened copy and the armature over them.
    const Ref<gpu::Image>& smallBossDark(int k) const { return _smallBosses.at(k).dark; }
    const Ref<display::TBFastArmature>& smallBossArmature(int k) const { return _smallBosses.at(k).armature; }

private:
    struct SmallBoss {
        Ref<gpu::Image> arrow;
        Ref<gpu::Image> picture;
        Ref<gpu::Image> dark;
        Ref<display::TBFastArmature> armature;
    };

    void init() override;
    void buildFightButton();
    void buildChest();
    void loadRandom();
    void loadChallenge(int bossIndex, bool isCompleted, int lastBoss);
    void playBigBoss(double delay);
    void advance(const EnterFrameEvent& frame);
    void onChestTap();

    Handler<> _onFight;
    ScreenLabels _labels;
    Ref<gpu::RenderLayer> _imageLayer;

    Ref<gpu::Image> _background;
    Ref<gpu::Image> _titleStrip;
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _description;
    Ref<display::TBFastArmature> _bigBoss;
    Ref<gpu::Image> _bossPicture;

    Ref<CustomButton> _fightButton;
    Ref<gpu::Sprite> _fightContent;
    Ref<display::NativeTextArea> _fightLabel;
    Ref<gpu::Image> _energyIcon;
    Ref<display::NativeTextArea> _costLabel;

    Ref<gpu::Sprite> _chest;
    Ref<display::TBFastArmature> _chestArmature;
    Ref<gpu::Image> _chestPicture;
    Ref<display::NativeTextArea> _chestTitle;
    Ref<display::NativeTextArea> _chestDescription;

    Ref<gpu::Sprite> _smallRow;
    std::array<SmallBoss, 3> _smallBosses;
    Ref<Audio> _endSound;

    std::vector<Ref<tween::Tween>> _tweens;
    std::vector<tween::DelayedCall> _calls;
    int _lastBoss = 0;
    bool _firstTimeShow = true;
};

} // namespace mq::game
