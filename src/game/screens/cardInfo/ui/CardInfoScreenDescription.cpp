/*
 * Shows a card's facts in three steps: init() creates the pieces, load() fills in texts, colours
 * and the background, and updateContentPosition() places them around a picture that the caller
 * supplies. load() does no layout, so the caller has to run the third step after it. The placing
 * is a chain that starts at the picture: the description stands beside it, the strip above the
 * description, the facts on the strip, and the level and name above that.
 */
#include "game/screens/cardInfo/ui/CardInfoScreenDescription.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/RarityLibrary.h"
#include "game/screens/cardInfo/ui/InfoCardItem.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int NAME_SIZE = 42;

// Relies on the order of the UnitTypeLibrary constants: BUILDING up to MAIN_TOWER counts as a
// building, anything above as magic, anything below as a troop. A card whose unit is not found is
// treated as type 0.
const char* typeKeyOf(const battle::CardLibItem& card)
{
    const auto unit = UnitAdaptedLibrary::instance()->getItem(card.unitId);
    const int type = unit ? unit->type : 0;
    if (type > battle::UnitTypeLibrary::MAIN_TOWER)
        return "screens.CardInfo.magicType";
    return type >= battle::UnitTypeLibrary::BUILDING ? "screens.CardInfo.buildingType" : "screens.CardInfo.troopType";
}

} // namespace

void CardInfoScreenDescription::init()
{
    // The pieces are added from back to front: backing, rarity colour, strip, then the texts.
    _backing = addChild(create<gpu::Image>(GameSYS::textures->bg.replay_bg_01()));
    DesignHelper::centerGrid(_backing);
    // Has no texture until load() picks one by rarity.
    _rarityBg = addChild(create<gpu::Image>());
    _strip = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_03()));
    DesignHelper::centerGrid(_strip);

    _name = _labels.add(*this, "", NAME_SIZE);
    _level = _labels.add(*this, "", 42);
    _rarity = addFact(AppSYS::locale->text("screens.CardInfo.rarity") + ":");
    _type = addFact(AppSYS::locale->text("screens.CardInfo.type"));

    _description = addPlainLabel("", 34, ScreenLabels::WHITE);
    _description->setHAlign(display::Align::CENTER);
    _description->setVAlign(display::Align::CENTER);
    // With both automatic sizes off, the box stays 630 by 230 however long the text is, and the
    // layout can rely on that.
    _description->setAutoWidth(false);
    _description->setAutoHeight(false);
    LayoutUtil::setSize(_description, DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT);
}

CardInfoScreenDescription::Label CardInfoScreenDescription::addPlainLabel(const std::string& text, int size,
                                                                          std::uint32_t color)
{
    Label label = display::VivarLabelFactory::getWithoutFiltersLabel(_labels.cache);
    label->setFontSize(size);
    label->setColor(color);
    label->setText(text);
    label->setRenderLayer(_labels.layer);
    // Only the label's display object joins the sprite; the label itself is returned, so that its
    // text and colour can be changed later.
    addChild(label->display());
    return label;
}

CardInfoScreenDescription::Fact CardInfoScreenDescription::addFact(const std::string& caption)
{
    return {addPlainLabel(caption, 30, 0xBCBDBF), _labels.add(*this, "", 40)};
}

void CardInfoScreenDescription::load(const CardData& card, const Handler<>& onDone)
{
    const battle::CardLibItem& lib = *card.lib;
    const std::uint32_t rarityColor = DesignHelper::getColorByRarity(card.rarity->id);

    // Worked out from NAME_SIZE for each title, not from the label's present size, so a long title
    // does not leave the next one small.
    _name->setFontSize(TextUtil::getCurrentSize(lib.title, NAME_SIZE, DESCRIPTION_WIDTH, true));
    _name->setText(lib.title);
    _level->setColor(rarityColor);
    _level->setText(AppSYS::locale->text("screens.CardInfo.level") + " " + std::to_string(card.level.intValue()));
    _rarity.value->setColor(rarityColor);
    _rarity.value->setText(card.rarity->title);
    _type.value->setText(AppSYS::locale->text(typeKeyOf(lib)));
    _description->setText(lib.description);

    // Rarities count from 1 and the table from 0, so rarity 1 takes entry 0. The rarity must lie
    // within the table: the fallback to the first entry is for an entry without a texture.
    const auto background = DesignHelper::CARD_INFO_BG[lib.rarity - 1];
    _rarityBg->setTexture(background ? background : DesignHelper::CARD_INFO_BG[0]);
    // Adapts the image to the new texture, so the width has to be set again by
    // updateContentPosition().
    _rarityBg->readjustSize();
    // Runs before load() returns, with the texts set but the new layout still to be done.
    onDone();
}

void CardInfoScreenDescription::updateContentPosition(const Ref<CardContainer>& picture)
{
    constexpr int RIM = 10;
    constexpr int PICTURE_GAP = 30;
    constexpr int STRIP_HEIGHT = 120;

    _rarityBg->setWidth(BG_WIDTH);
    _rarityBg->setY(RIM);
    // The backing is 20 taller than the coloured area, which starts at 10, so a rim of 10 shows
    // above and below.
    LayoutUtil::setSameSize(_backing, _rarityBg, 0, 2 * RIM);

    // Centres picture, gap and description as one block. For a picture 400 wide, (1526 - 400 - 30
    // - 630) / 2 gives 233; the description then runs from 663 to 1293, which leaves 233 on the
    // right as well.
    picture->setX((BG_WIDTH - picture->baseWidth() - PICTURE_GAP - DESCRIPTION_WIDTH) / 2.0);
    LayoutUtil::moveToSameCenterY(picture, _rarityBg);

    LayoutUtil::moveRightOf(_description, picture, PICTURE_GAP);
    LayoutUtil::moveToSameBottom(_description, picture);
    // Sized before it is moved, because its place above the description depends on its height.
    LayoutUtil::setSize(_strip, BG_WIDTH, STRIP_HEIGHT);
    LayoutUtil::moveAbove(_strip, _description, -10);
    // The facts are centred at a quarter and three quarters of the description's width, and need
    // the strip in place for their height.
    placeFact(_rarity, _description->x() + DESCRIPTION_WIDTH * 0.25);
    placeFact(_type, _description->x() + DESCRIPTION_WIDTH * 0.75);

    LayoutUtil::moveAbove(_level, _strip, -20);
    LayoutUtil::moveAbove(_name, _level, -4);
    LayoutGroup(_name, _level).arrangeToSameCenterX(_description);
}

void CardInfoScreenDescription::placeFact(const Fact& fact, double centreX)
{
    LayoutUtil::moveToCenterX(fact.caption, centreX);
    LayoutUtil::moveToCenterX(fact.value, centreX);
    LayoutUtil::moveBelow(fact.value, fact.caption, -4);
    // Moves caption and value together, so the gap set between them is kept.
    LayoutUtil::moveToSameCenterY(LayoutGroup(fact.caption, fact.value), _strip);
}

} // namespace mq::game
