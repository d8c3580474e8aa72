/*
 * Shows a deck as a row of cards above a bar with the average mana and a copy button. init() makes
 * the fixed parts once; load() rebuilds the row, renews the average and ends in layOut(), which
 * measures the new content. The copy button only sends onDeckCopyClick and leaves the action to
 * its listeners.
 */
#include "game/screens/player/ui/PlayerScreenDeckBlock.h"

#include "game/GUI/DesignHelper.h"
#include "game/GUI/cards/DefaultSmallCardItem.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/core/Numbers.h"
#include "util/MathUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int CARD_STEP = 128;
constexpr int CARDS_BELOW_TITLE = 40;
constexpr int BAR_BELOW_CARDS = 20;
constexpr Point BAR_SIZE{DesignHelper::scaleNum(490), DesignHelper::scaleNum(60)};
constexpr int TEXT_SIZE = 42;

} // namespace

void PlayerScreenDeckBlock::init()
{
    _title = addChild(create<PlayerScreenBlockTitle>(_labels, "screens.Cards.battleDeck.title"));
    _cardRow = addChild(create<gpu::Sprite>());
    // Both layers are shared by all the cards; the frame layer is added later and so lies above
    // the card layer.
    _cardLayer = addChild(create<gpu::RenderLayer>("card layer"));
    _frameLayer = addChild(create<gpu::RenderLayer>("frame layer"));

    _energyBg = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_ability_txt_02()));
    _energyBg->setScale9Grid(Rectangle{15, 14, 72, 70});
    LayoutUtil::setSize(_energyBg, BAR_SIZE.x, BAR_SIZE.y);
    _energyTitle = _labels.addText(*this, "screens.Cards.battleDeck.energy", TEXT_SIZE);
    _energyIcon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_mana_01_02()));
    _energyValue = _labels.add(*this, {}, TEXT_SIZE);
    _copyButton =
        addChild(CustomButton::withIcon(GameSYS::textures->imgs.ico_btn_02b_copydeck(),
                                        {this, [this] { onDeckCopyClick.send(); }}, ButtonSkin::ROUND_BUTTON));
}

void PlayerScreenDeckBlock::load(const CardList& cards)
{
    _cardRow->removeChildren(true);
    // Emptied together with the row, because its size gives the next card's x: the third card
    // finds 2 entries and lands at 256.
    _cards.clear();
    for (const Ref<CardData>& card : cards) {
        const auto item =
            _cardRow->addChild(create<DefaultSmallCardItem>(_cardLayer, _frameLayer, _labels.layer, _labels.cache));
        item->load(card);
        item->setX(static_cast<double>(_cards.size()) * CARD_STEP);
        _cards.push_back(item);
    }
    _energyValue->setText(averageMana(cards));
    layOut();
}

// Cards that are null or lack a library entry are left out of both sum and count, so they do not
// lower the average. Scaling by 10 before rounding keeps one decimal: 29 mana over 8 cards gives
// 36.25, then 36, then 3.6.
std::string PlayerScreenDeckBlock::averageMana(const CardList& cards)
{
    int sum = 0;
    int count = 0;
    for (const Ref<CardData>& card : cards) {
        if (card && card->lib) {
            sum += card->lib->mana;
            ++count;
        }
    }
    // Also keeps an empty deck from dividing by zero.
    if (count == 0)
        return "0";
    return numberToString(roundHalfUp(10.0 * sum / count) / 10);
}

void PlayerScreenDeckBlock::layOut()
{
    // The bar is the reference for all the centring below, so its x is fixed first; its y is
    // settled under the cards.
    LayoutUtil::moveToPosition(_energyBg, 0, 0);
    LayoutUtil::moveToSameCenterX(_title, _energyBg);
    _title->setY(0);
    LayoutUtil::moveBelow(_cardRow, _title, CARDS_BELOW_TITLE);
    LayoutUtil::moveToSameCenterX(_cardRow, _energyBg);
    LayoutUtil::moveBelow(_energyBg, _cardRow, BAR_BELOW_CARDS);
    // Without cards the bar hangs straight from the title, 40 below it.
    if (_cards.empty())
        LayoutUtil::moveBelow(_energyBg, _title, CARDS_BELOW_TITLE);

    LayoutUtil::moveRightOf(_energyIcon, _energyTitle, 8);
    LayoutUtil::moveRightOf(_energyValue, _energyIcon, 3);
    // Centred across as a group, which keeps the gaps of 8 and 3, but vertically one by one, as
    // the heights may differ.
    const LayoutGroup energy(_energyTitle, _energyIcon, _energyValue);
    LayoutUtil::moveToSameCenterY(_energyTitle, _energyBg);
    LayoutUtil::moveToSameCenterY(_energyIcon, _energyBg);
    LayoutUtil::moveToSameCenterY(_energyValue, _energyBg);
    LayoutUtil::moveToSameCenterX(energy, _energyBg);

    // Follows the bar's last move, since the button is aligned to it.
    LayoutUtil::moveToSameRight(_copyButton, _energyBg);
    LayoutUtil::moveToSameCenterY(_copyButton, _energyBg);
}

int PlayerScreenDeckBlock::baseWidth() const
{
    return trunc32(BAR_SIZE.x);
}

int PlayerScreenDeckBlock::baseHeight() const
{
    // Reaches down to the bar's bottom edge, so the height is settled only after layOut().
    return trunc32(_energyBg->y() + _energyBg->height());
}

} // namespace mq::game
