#pragma once

#include "game/GUI/windows/GpuWindow.h"
#include "game/GUI/windows/WindowKinds.h"

namespace mq::display {
class NativeTextArea;
class TextureCache;
} // namespace mq::display

namespace mq::gpu {
class Image;
}

namespace mq::game {

class Audio;
class BattleChatPanel;
class BattleFinishSide;
class CustomButton;
struct EnterFrameEvent;

/// The full-screen result of a battle: the opponent above and the player below, the change of rating and the chest
/// won. Only its OK button closes it.
class BattleFinishWindow final : public GpuWindow, public IBattleFinishWindow {
public:
    void load(const Ref<battle::WorldState>& state, const Ref<battle::WorldLogic>& logic, int chestId, int rateDiff,
              BattleType battleType, const Handler<>& onClosedCallback) override;

private:
    void init() override;
    void initAnimation() override {}
    Ref<display::NativeTextArea> createLabel(int fontSize, std::uint32_t color = 0xFFFFFF) const;
    void createRewards();
    void createChat();

    void showRating(int rateDiff, bool isWon);
    void showChest(int chestId);
    /// `lead` is the player's score less the opponent's.
    void showOutcome(int lead);
    void layOutRewards();

    void onFrame(const EnterFrameEvent& event);
    void onOkClick();

    Ref<display::TextureCache> _cache;
    Ref<gpu::RenderLayer> _labelLayer;
    Ref<BattleFinishSide> _opponent;
    Ref<BattleFinishSide> _player;
    Ref<display::NativeTextArea> _result;
    Ref<display::NativeTextArea> _vs;

    Ref<gpu::Image> _rateIcon;
    Ref<display::NativeTextArea> _rate;
    Ref<gpu::Image> _chestPicture;
    Ref<display::NativeTextArea> _chestName;
    Ref<CustomButton> _okButton;
    Ref<BattleChatPanel> _chatPanel;

    Ref<Audio> _victorySound;
    Handler<> _onClosedCallback;
};

} // namespace mq::game
