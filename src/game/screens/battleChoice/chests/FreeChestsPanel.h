#pragma once

#include "game/screens/battleChoice/AnimatedFigure.h"
#include "game/screens/battleChoice/chests/ChestGauges.h"
#include "game/screens/battleChoice/chests/ChestItems.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// A tile with a chest that comes back after a period, and opens at a tap. In an arena without such a chest it hides.
class RecurringChestItem : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    explicit RecurringChestItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    int baseWidth() const override { return BaseChestItem::BG_WIDTH; }
    int baseHeight() const override { return BaseChestItem::BG_HEIGTH; }

protected:
    void clearPanel() override;
    void build(std::string_view titleKey, const Ref<AnimatedFigure>& figure);
    void showReady(bool isReady);
    virtual void onTap() = 0;

    ScreenLabels _labels;
    Ref<FreeChestItemTimer> _timer;

private:
    Ref<gpu::Image> _background;
    Ref<AnimatedFigure> _animation;
    Ref<display::NativeTextArea> _tapToOpen;
};

class FreeChestItem final : public RecurringChestItem {
public:
    using RecurringChestItem::RecurringChestItem;

    void load();

private:
    void init() override;
    void onTap() override;
    void tick();

    Ref<AnimatedFigure> _chests;
    /// The number of chests on show; none before the first tick.
    std::optional<int> _shownCount;
};

/// The chest that is earned with stars.
class CrownChestItem final : public RecurringChestItem {
public:
    using RecurringChestItem::RecurringChestItem;

    void load();
    const Ref<CrownChestItemProgress>& progress() const { return _progress; }

private:
    void init() override;
    void onTap() override;
    void countDown();
    void reload();

    Ref<ChestFigure> _chest;
    Ref<CrownChestItemProgress> _progress;
};

/// The free chest and the crown chest, side by side.
class FreeChestsPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit FreeChestsPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear();
    const Ref<FreeChestItem>& freeChest() const { return _freeChest; }
    const Ref<CrownChestItem>& crownChest() const { return _crownChest; }

    int baseWidth() const override { return 2 * BaseChestItem::BG_WIDTH + GAP; }
    int baseHeight() const override { return BaseChestItem::BG_HEIGTH; }

private:
    static constexpr int GAP = 15;

    void init() override;

    ScreenLabels _labels;
    Ref<FreeChestItem> _freeChest;
    Ref<CrownChestItem> _crownChest;
};

} // namespace mq::game
