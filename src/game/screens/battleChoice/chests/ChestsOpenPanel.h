#pragma once

#include "game/screens/battleChoice/AnimatedFigure.h"
#include "game/screens/battleChoice/chests/ChestItems.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The tile of one chest slot. It follows its chest from setChest() to clear(), and only while its screen shows.
class PlayerChestView final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    explicit PlayerChestView(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// None shows the empty slot.
    void setChest(Ref<DefaultChest> chest);

    int baseWidth() const override { return BaseChestItem::BG_WIDTH; }
    int baseHeight() const override { return BaseChestItem::BG_HEIGTH; }

private:
    void init() override;
    void clearPanel() override;
    Ref<BaseChestItem> chooseItem();
    template <class Item> const Ref<Item>& ensure(Ref<Item>& item);
    void showFigure();
    bool showsSlotOf(const DefaultChest& chest) const;
    void onChestStarted(const Ref<DefaultChest>& chest);
    void onChestGone(const Ref<DefaultChest>& chest);

    ScreenLabels _labels;
    Ref<DefaultChest> _chest;
    Ref<ChestFigure> _figure;
    Ref<BaseChestItem> _currentItem;
    Ref<EmptyChestItem> _emptyItem;
    Ref<CloseChestItem> _closeItem;
    Ref<OpeningChestItem> _openingItem;
    Ref<OpenChestItem> _openItem;
};

/// The row of chest slots. The player has a slot 0 too, which is never shown.
class ChestsOpenPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int FIRST_SLOT = 1;

    explicit ChestsOpenPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear();
    /// The tile of slot `index` + 1.
    const Ref<PlayerChestView>& getChestAt(int index) const { return _views.at(index); }

    int baseWidth() const override;
    int baseHeight() const override { return BaseChestItem::BG_HEIGTH; }

private:
    void init() override;

    ScreenLabels _labels;
    std::vector<Ref<PlayerChestView>> _views;
};

} // namespace mq::game
