#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

class DamageStatsItem;
class HealthStatsItem;

/// One tower on the level-up screen: its name on a ribbon, its card, and the health and damage that the new level
/// has added to it. The three parts are apart so that the level-up transition can bring them in one by one.
class PlayerLvlUpItem final : public gpu::Sprite {
public:
    explicit PlayerLvlUpItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// A tower's unit id: the main tower or the support tower.
    void load(int unitId);

    const Ref<gpu::Sprite>& title() const { return _title; }
    const Ref<gpu::Sprite>& card() const { return _card; }
    const Ref<gpu::Sprite>& stats() const { return _stats; }

private:
    void init() override;
    void updateLayout();

    const ScreenLabels _labels;
    Ref<gpu::Sprite> _title;
    Ref<gpu::Image> _titleBg;
    Ref<display::NativeTextArea> _titleTF;
    Ref<gpu::Sprite> _card;
    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _rarityBorder;
    Ref<gpu::Image> _border;
    Ref<gpu::Sprite> _stats;
    Ref<HealthStatsItem> _health;
    Ref<DamageStatsItem> _damage;
};

} // namespace mq::game
