#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ViewArena/ui/CardsViewPanel.h"

namespace mq::game {

/// The general boss of the player's current challenge pack, and the cards that its PvE arena unlocks.
class BossScreenUI final : public BaseScreenUI {
public:
    static constexpr Point SIZE = UI_SIZE;
    static constexpr int BG_WIDTH = 1526;

    void load() override;
    void clear() override;

    const Ref<CardsViewPanel>& cardsPanel() const { return _cardsPanel; }

private:
    void init() override;
    void updateLayout() override;

    Ref<gpu::RenderLayer> _imageLayer;
    Ref<gpu::Sprite> _topPanel;
    Ref<gpu::Image> _titleStrip;
    Ref<display::NativeTextArea> _title;
    Ref<gpu::Image> _descriptionPanel;
    Ref<display::NativeTextArea> _description;
    Ref<gpu::Image> _bossPicture;
    Ref<display::NativeTextArea> _bossName;
    Ref<display::NativeTextArea> _unlockTF;
    Ref<CardsViewPanel> _cardsPanel;
};

/// The preview of a boss, opened from the chests of the PvE tab.
class BossScreen final : public ScreenOf<ScreenKind::Boss, BossScreenUI> {};

} // namespace mq::game
