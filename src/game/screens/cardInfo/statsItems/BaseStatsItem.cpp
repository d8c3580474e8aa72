/*
 * Builds and lays out the parts that stat rows have in common: a stretched background, an icon,
 * three labels and an info button that starts hidden. init creates them, and load then picks the
 * unit and the levels that a subclass reads for its value. setSummonStyle only stores its
 * arguments, so it has to run before load. Positions are worked out only in updateContentPosition,
 * so a change of text, icon or font size needs another call to it.
 */
#include "game/screens/cardInfo/statsItems/BaseStatsItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

/// The icon is centred in this, and the labels begin after it.
constexpr int ICON_COLUMN_WIDTH = 120;

} // namespace

void BaseStatsItem::init()
{
    // Added first so that it lies behind the icon, the labels and the button.
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_ability_txt_02()));
    _bg->setScale9Grid(Rectangle{15, 14, 72, 70});
    LayoutUtil::setSize(_bg, DesignHelper::ABILITY_ITEMS_BG_WIDTH, DesignHelper::ABILITY_ITEMS_BG_HEIGTH);
    abilityImg = addChild(create<gpu::Image>());

    const auto infoIcon = create<gpu::Image>(GameSYS::textures->imgs.ico_btn_01a_info());
    infoIcon->setScale(0.8);
    _infoBtn = addChild(
        CustomButton::withIcon(infoIcon, {this, &BaseStatsItem::onInfoClick}, ButtonSkin::SMALL_BLUE_ROUND_BUTTON));
    _infoBtn->setVisible(false);

    titleTF = addLabel(32, 0xBCBDBF);
    titleTF->setHAlign(display::Align::LEFT);
    titleTF->setAutoWidth(false);
    titleTF->setWidth(DesignHelper::ABILITY_ITEMS_BG_WIDTH - ICON_COLUMN_WIDTH);
    valueTF = addLabel(42, 0xFFFFFF);
    bonusTF = addLabel(42, BONUS_COLOR);
    setBonusVisible(false);
    // Comes last, because it reads every child made above.
    updateContentPosition();
}

// The display object becomes the child, not the label itself, so the caller has to keep the
// returned reference to go on changing the text.
Ref<display::NativeTextArea> BaseStatsItem::addLabel(int size, std::uint32_t color)
{
    auto label = display::VivarLabelFactory::getDefaultLabel();
    label->setFontSize(size);
    label->setColor(color);
    addChild(label->display());
    return label;
}

void BaseStatsItem::load(const Ref<CardData>& card, bool)
{
    // Rows are reused, so both flags are cleared before a subclass's load sets them for the new
    // card.
    isTroopStat = false;
    _upgradeable = false;
    setVisibleBg(!_summonStat);
    // The result may be null; CardStatsItem::load tests it before it shows a value.
    _unitLib = _summonStat ? _summonUnit : UnitAdaptedLibrary::instance()->getItem(card->lib->unitId);
    _levels = _summonStat ? UnitLevels::ofSummonedUnit(*card, _summonAbility) : UnitLevels::ofPlacedUnit(*card);
}

void BaseStatsItem::setSummonStyle(bool summon, Ref<battle::UnitLibItem> unit,
                                   const battle::BaseAbilityLibItem* ability)
{
    _summonStat = summon;
    _summonUnit = std::move(unit);
    _summonAbility = ability;
}

// The order matters, since each step reads where earlier ones put things. The value goes under the
// title, the pair is then centred as one group on the background, and only then can the bonus be
// set 4 to the right of the value.
void BaseStatsItem::updateContentPosition()
{
    LayoutUtil::moveToCenter(abilityImg, LayoutUtil::halfOf(ICON_COLUMN_WIDTH), LayoutUtil::halfOf(baseHeight()));

    // The 0 is provisional: centring the group sets the final height.
    LayoutUtil::moveToPosition(titleTF, ICON_COLUMN_WIDTH, 0);
    LayoutUtil::moveToSameLeft(valueTF, titleTF);
    LayoutUtil::moveBelow(valueTF, titleTF);
    LayoutUtil::moveToSameCenterY(LayoutGroup(titleTF, valueTF), _bg);
    LayoutUtil::moveRightOf(bonusTF, valueTF, 4);
    LayoutUtil::moveToSameCenterY(bonusTF, valueTF);

    LayoutUtil::moveToSameRight(_infoBtn, _bg, -14);
    LayoutUtil::moveToSameCenterY(_infoBtn, _bg);
}

void BaseStatsItem::loadLayers(const Ref<display::TextureCache>& cache, const Ref<gpu::RenderLayer>& labelLayer)
{
    for (const auto& label : {titleTF, valueTF, bonusTF}) {
        label->setCache(cache);
        label->setRenderLayer(labelLayer);
    }
}

void BaseStatsItem::setVisiblyInfoBtn(bool visible)
{
    _infoBtn->setVisible(visible);
}

void BaseStatsItem::setTitleColor(std::uint32_t color, bool outline)
{
    constexpr vec::GlowFilter OUTLINE{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 30};
    // With no blur the shadow has a hard edge, and an angle of 90 puts it 2 straight below the
    // letters.
    constexpr vec::DropShadowFilter SHADOW{.distance = 2, .angle = 90, .blurX = 0, .blurY = 0};
    if (outline)
        titleTF->setFilters({OUTLINE, SHADOW});
    titleTF->setColor(color);
}

void BaseStatsItem::setValueSize(int size)
{
    valueTF->setFontSize(size);
    updateContentPosition();
}

// The size is that of the background alone, even while summon style hides it, so a long value or
// bonus does not change the space a row takes in a layout.
int BaseStatsItem::baseWidth() const
{
    return trunc32(roundHalfUp(_bg->width()));
}

int BaseStatsItem::baseHeight() const
{
    return trunc32(roundHalfUp(_bg->height()));
}

} // namespace mq::game
