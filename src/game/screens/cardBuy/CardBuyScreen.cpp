/*
 * Shows one card offer with the player's own card and the panel that sells it. loadCard() hands
 * the offer to the title, the card and the panel, and listens for purchases and for changes in the
 * player's card counts. The purchase itself happens in CardBuyPanel, which reports back through
 * onCardsBuy. Either signal ends in a new count on the card and a new layout, since the panel's
 * height changes with its buttons.
 */
#include "game/screens/cardBuy/CardBuyScreen.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/cards/DefaultCardItem.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/PlayerMarketData.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/cardBuy/ui/CardBuyPanel.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

using display::StarMouseUtil;
using display::TextureCache;

namespace {

constexpr int BAND_WIDTH = 900;
constexpr int TITLE_TOP = 150;
constexpr int CARD_GAP = 40;
constexpr int PANEL_GAP = 50;

} // namespace

void CardBuyTitle::init()
{
    _band = addTitleBand(*this, BAND_WIDTH);
    _title = _labels.add(*this, "", 52);
}

void CardBuyTitle::load(const battle::CardLibItem& card)
{
    _title->setText(card.title);
    LayoutUtil::moveToSameCenter(_title, _band, 0, -8);
}

// Width and height come from the band alone, so the length of a card's name never shifts the title
// or what is placed below it.
int CardBuyTitle::baseWidth() const
{
    return MeasureUtil::getWidth(_band);
}

int CardBuyTitle::baseHeight() const
{
    return MeasureUtil::getHeight(_band);
}

void CardBuyScreenUI::init()
{
    _numbersLayer = create<gpu::RenderLayer>("Numbers Layer");
    const ScreenLabels labels = useLabels(GameSYS::thirdScreensCachPack(), "lable layer");

    _shade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    _topShade = addChild(create<gpu::Image>(GameSYS::textures->bg.topShade()));
    addBackButton();
    _title = addChild(create<CardBuyTitle>(labels));
    _cardItem = addChild(create<DefaultCardItem>(_labelLayer, _cache, _numbersLayer));
    _buyPanel = addChild(create<CardBuyPanel>(labels, _numbersLayer));
    // The two layers come after the pieces that draw into them, and numbers lie in front of
    // labels.
    addChild(_labelLayer);
    addChild(_numbersLayer);
}

void CardBuyScreenUI::loadCard(const Ref<MarketCardData>& offer)
{
    // Kept because onCardCountChanged() loads the panel again from the same offer.
    _offer = offer;
    TextureCache::suspendAllCaches();
    _title->load(*offer->card);
    // The card is looked up among the player's cards by its id, while the title uses the offer's
    // library entry.
    _cardItem->load(Player::instance()->cards.getCardByID(offer->card->id), false);
    _buyPanel->load(offer);
    TextureCache::resumeAllCaches();
    showing().on(_buyPanel->onCardsBuy, {this, &CardBuyScreenUI::onCardsBuy});
    showing().on(Player::instance()->cards.onCardCountChanged, {this, &CardBuyScreenUI::onCardCountChanged});
    updateLayout();
}

void CardBuyScreenUI::load()
{
    StarMouseUtil::addClickEventListener(showing(), _cardItem, {this, &CardBuyScreenUI::onCardClick});
}

void CardBuyScreenUI::updateLayout()
{
    using namespace LayoutUtil;
    BaseScreenUI::updateLayout();
    setSize(_shade, baseWidth() + 1, baseHeight());
    // Copies the width set one step earlier, so the order of these two calls matters.
    setSameWidth(_topShade, _shade);

    moveToCenterX(_title, halfOf(baseWidth()));
    moveToTopBound(_title, TITLE_TOP);
    moveToCenterX(_cardItem, halfOf(baseWidth()));
    // Each piece hangs from the one above, so the chain has to run from title to card to panel.
    moveBelow(_cardItem, _title, CARD_GAP);
    moveToCenterX(_buyPanel, halfOf(baseWidth()));
    moveBelow(_buyPanel, _cardItem, PANEL_GAP);
}

void CardBuyScreenUI::onCardClick()
{
    MainModeManager::instance()->gotoCardInfo(_cardItem->cardData(), true);
}

void CardBuyScreenUI::onCardsBuy()
{
    _cardItem->setCardCount();
    updateLayout();
}

void CardBuyScreenUI::onCardCountChanged()
{
    // The full reload also brings back buttons that had been removed: if the copies left go from 0
    // to 3, both appear again.
    _buyPanel->load(_offer);
    onCardsBuy();
}

} // namespace mq::game
