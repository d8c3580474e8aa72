#pragma once

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/screens/cardInfo/statsItems/UnitLevels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::battle {
struct UnitLibItem;
}

namespace mq::game {

class CustomButton;

/// One characteristic of a card, a tower or a player: an icon, a title, a value and perhaps the gain of the next level.
/// On its own it shows only its background. Its labels own their textures, since a row passes from screen to screen.
class BaseStatsItem : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// The id of a row that shows no card stat.
    static constexpr int NO_ID = -1;
    /// What the screens give to setTitleColor.
    static constexpr std::uint32_t PALE_YELLOW = 0xFDE988;
    static constexpr std::uint32_t BONUS_COLOR = 0x72F337;

    explicit BaseStatsItem(int id = NO_ID) : _id(id) {}

    /// Works out which unit the row shows, and at which levels.
    virtual void load(const Ref<CardData>& card, bool readOnly);
    /// From the next load on, the row shows the unit that `ability` brings, without a background.
    void setSummonStyle(bool summon = false, Ref<battle::UnitLibItem> unit = nullptr,
                        const battle::BaseAbilityLibItem* ability = nullptr);
    /// Shows a tower's value at that level, in the rows that have one.
    virtual void towerLoad(int /*unitId*/, int /*level*/ = 1) {}
    /// Shows what the player's latest level has added to a tower, in the rows that grow.
    virtual void towerLevelUPLoad(int /*unitId*/) {}

    void updateContentPosition();
    /// For a row that stays on one screen: its labels draw into that atlas, through that layer.
    void loadLayers(const Ref<display::TextureCache>& cache, const Ref<gpu::RenderLayer>& labelLayer);
    void setVisiblyInfoBtn(bool visible);
    void setBonusVisible(bool visible) { bonusTF->setVisible(visible); }
    void setVisibleBg(bool visible) { _bg->setVisible(visible); }
    void setTitleColor(std::uint32_t color, bool outline = false);
    void setValueSize(int size);

    int id() const { return _id; }
    const Ref<CustomButton>& button() const { return _infoBtn; }
    /// The latest load found that the card's pending upgrade raises the value.
    bool upgradeable() const { return _upgradeable; }
    int baseWidth() const override;
    int baseHeight() const override;

    Ref<gpu::Image> abilityImg;
    Ref<display::NativeTextArea> titleTF;
    Ref<display::NativeTextArea> valueTF;
    Ref<display::NativeTextArea> bonusTF;
    /// The info button was tapped.
    Signal1<BaseStatsItem&> buttonClick;
    bool isTroopStat = false;

protected:
    /// A subclass's init() calls this first.
    void init() override;
    void onInfoClick() { buttonClick.send(*this); }

    Ref<gpu::Image> _bg;
    bool _upgradeable = false;
    Ref<battle::UnitLibItem> _unitLib;
    UnitLevels _levels;

private:
    Ref<display::NativeTextArea> addLabel(int size, std::uint32_t color);

    int _id;
    Ref<CustomButton> _infoBtn;
    bool _summonStat = false;
    Ref<battle::UnitLibItem> _summonUnit;
    /// Belongs to the unit library.
    const battle::BaseAbilityLibItem* _summonAbility = nullptr;
};

} // namespace mq::game
