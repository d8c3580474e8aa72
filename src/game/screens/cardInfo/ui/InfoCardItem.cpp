/*
 * Adds a level label to the base card picture, running the base version of init() and
 * updateContentPosition() first because the label is placed against the base's images.
 */
#include "game/screens/cardInfo/ui/InfoCardItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/CardData.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void InfoCardItem::init()
{
    DefaultCardItem::init();
    _level = _labels.add(*this, "", 48);
}

void InfoCardItem::load(Ref<CardData> card, bool showLevel, bool showMana)
{
    _level->setVisible(showLevel);
    if (showLevel) {
        // The colour and text are set only for a visible level; a hidden label keeps its old ones.
        _level->setColor(DesignHelper::getColorByRarity(card->lib->rarity));
        _level->setText(AppSYS::locale->text("cards.levelText") + std::to_string(card->level.intValue()));
    }
    // Comes last, because the move gives the card away and the lines above still read it.
    DefaultCardItem::load(std::move(card), false, showMana);
}

void InfoCardItem::updateContentPosition()
{
    DefaultCardItem::updateContentPosition();
    LayoutUtil::moveToSameTop(_level, _cardImg, 20);
    LayoutUtil::moveRightOf(_level, _manaImg, 10);
}

} // namespace mq::game
