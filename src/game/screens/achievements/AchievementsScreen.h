#pragma once

#include "game/screens/BaseScreen.h"
#include "platform/gpu/Image.h"

namespace mq::game {

class AchievementItem;

/// Every achievement of the game, with the player's progress, in one column.
class AchievementsUI final : public BaseScreenUI {
public:
    void load() override;
    void clear() override;

    const std::vector<Ref<AchievementItem>>& items() const { return _items; }

private:
    void init() override;
    void updateLayout() override;

    Ref<gpu::RenderLayer> _numbersLayer;
    Ref<gpu::Image> _shade;
    Ref<gpu::Image> _titlePlate;
    Ref<display::NativeTextArea> _title;
    Ref<gpu::Sprite> _column;
    std::vector<Ref<AchievementItem>> _items;
};

/// Fetches the player's progress before each visit.
class AchievementsScreen final : public ScreenOf<ScreenKind::Achievements, AchievementsUI> {
public:
    void prepare(const Handler<>& onReady) override;
};

} // namespace mq::game
