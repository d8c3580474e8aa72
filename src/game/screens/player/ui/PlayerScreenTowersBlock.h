#pragma once

#include "game/screens/player/ui/PlayerScreenBlockTitle.h"

namespace mq::game {

class BaseStatsItem;

/// One tower of the player's side, as strong as it is at a level: its card and four stats.
class PlayerScreenTowerStatItem final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit PlayerScreenTowerStatItem(const ScreenLabels& labels) : _labels(labels) {}

    /// `unitId` is the main tower's or the support tower's.
    void load(int unitId, int level = 1);

    const std::vector<Ref<BaseStatsItem>>& rows() const { return _rows; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void layOut();

    ScreenLabels _labels;
    int _unitId = 0;
    int _level = 1;
    Ref<PlayerScreenBlockTitle> _title;
    Ref<gpu::Sprite> _body;
    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _innerBorder;
    Ref<gpu::Image> _outerBorder;
    std::vector<Ref<BaseStatsItem>> _rows;
};

/// The main tower and the support tower at the shown player's level.
class PlayerScreenTowersBlock final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit PlayerScreenTowersBlock(const ScreenLabels& labels) : _labels(labels) {}

    void load(int level);

    const Ref<PlayerScreenTowerStatItem>& mainTower() const { return _main; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<PlayerScreenTowerStatItem> _main;
    Ref<PlayerScreenTowerStatItem> _support;
};

} // namespace mq::game
