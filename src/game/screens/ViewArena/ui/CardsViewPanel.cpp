/*
 * Fills an arena's card panel and answers taps on the cards. The panel builds an item for each
 * card of the list, wires its click to one shared handler and lets ItemArrangeUtil flow the items
 * into rows. The items' images can be drawn through a render layer that the caller supplies, and
 * clearing takes them off it before removing them. The base size comes from the card constants and
 * the number of rows, not from the loaded pictures.
 */
#include "game/screens/ViewArena/ui/CardsViewPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/utils/ItemArrangeUtil.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::game {

namespace {

using display::StarMouseUtil;

const Rectangle BORDER_GRID{20, 20, 21, 21};

Ref<gpu::Image> addBorder(gpu::Sprite& parent, const Ref<gpu::Texture>& texture)
{
    auto border = parent.addChild(create<gpu::Image>(texture));
    border->setScale9Grid(BORDER_GRID);
    // Touches pass the frames by, so the picture beneath them is what takes a tap.
    border->setTouchable(false);
    return border;
}

} // namespace

void SimpleCardItem::init()
{
    _picture = addChild(create<gpu::Image>(GameSYS::assets->getDefaultCardTexture()));
    _rarityBorder = addBorder(*this, DesignHelper::getBorderByRarity(1));
    _border = addBorder(*this, DesignHelper::COMMON_BORDER);
}

void SimpleCardItem::load(int /*index*/, Ref<CardData> card)
{
    constexpr double PICTURE_SCALE = 0.5;
    _card = std::move(card);
    _picture->setTexture(GameSYS::assets->getCardTexture(_card->libId));
    _picture->readjustSize();
    _picture->setScale(PICTURE_SCALE);
    // When the rarity has no border texture, the one set before stays.
    if (const auto rarity = DesignHelper::getBorderByRarity(_card->rarity->id))
        _rarityBorder->setTexture(rarity);

    // Both borders are sized from the picture, so its texture and scale must be set first. A
    // picture of 200 by 250 gets a frame of 204 by 256 and sits at (2, 3) in it; the rarity border
    // becomes 192 by 244 at (6, 4).
    const double width = _picture->width();
    const double height = _picture->height();
    _border->setWidth(width + 4);
    _border->setHeight(height + 6);
    _border->setPosition(0, 0);
    _picture->setPosition((_border->width() - width) / 2, (_border->height() - height) / 2);
    _rarityBorder->setWidth(width - 8);
    _rarityBorder->setHeight(height - 6);
    _rarityBorder->setPosition((_border->width() - _rarityBorder->width()) / 2,
                               (_border->height() - _rarityBorder->height()) / 2 - 2);
}

void SimpleCardItem::setLayer(const Ref<gpu::RenderLayer>& layer)
{
    for (const auto& image : {_picture, _rarityBorder, _border})
        image->setRenderLayer(layer);
}

int SimpleCardItem::baseWidth() const
{
    return trunc32(_border->width());
}

int SimpleCardItem::baseHeight() const
{
    return trunc32(_border->height());
}

void CardsViewPanel::load(const std::vector<Ref<CardData>>& cards, int arenaRate, const Ref<gpu::RenderLayer>& layer)
{
    _cards = cards;
    _arenaRate = arenaRate;
    _layer = layer;
    // Rounds up to whole rows: 5 cards give (5 + 3) / 4 = 2 rows and a height of 530, and no cards
    // give 0.
    const int rows = (std::ssize(cards) + ITEMS_COUNT_IN_ROW - 1) / ITEMS_COUNT_IN_ROW;
    _baseWidth = (CARD_WIDTH + ITEM_X_PADDING) * ITEMS_COUNT_IN_ROW;
    _baseHeight = (CARD_HEIGHT + ITEM_Y_PADDING) * rows;

    for (int index = 0; const auto& card : cards) {
        auto item = create<SimpleCardItem>();
        item->load(index++, card);
        item->setLayer(layer);
        StarMouseUtil::addClickEventListener(showing(), item, {this, &CardsViewPanel::onCardTap});
        _items.push_back(item);
    }
    if (!_items.empty()) {
        ItemArrangeUtil::apply(ARRANGE_WIDTH, Ref(this), _items,
                               {.intervalY = CARD_HEIGHT + ITEM_Y_PADDING, .intervalX = ITEM_X_PADDING});
        _cardShowX = ARRANGE_WIDTH / 2.0;
    }
}

void CardsViewPanel::clearPanel()
{
    // The list is emptied before the loop, so the panel holds no item that is half removed.
    for (const auto& item : std::exchange(_items, {})) {
        item->setLayer(nullptr);
        removeChild(item);
    }
    _cards.clear();
}

void CardsViewPanel::setCardsLayer(const Ref<gpu::RenderLayer>& layer)
{
    _layer = layer;
    for (const auto& item : _items)
        item->setLayer(layer);
}

int CardsViewPanel::baseWidth() const
{
    return trunc32(_baseWidth * scaleX());
}

int CardsViewPanel::baseHeight() const
{
    return trunc32(_baseHeight * scaleY());
}

void CardsViewPanel::onCardTap(display::StarMouseEvent& event)
{
    // The handler is shared, so the card is found by the item that the listener sits on; an item
    // no longer in the list is ignored.
    const auto tapped = std::ranges::find(_items, event.currentTarget, &Ref<SimpleCardItem>::get);
    if (tapped == _items.end())
        return;
    const Ref<ArenaLibItem>& arena = Player::instance()->rate.arena();
    // Compares the rate of the player's arena, not the player's own rating. With a threshold of
    // 300, an arena of rate 300 opens the card; a player without an arena passes only at 0.
    if (_arenaRate == 0 || (arena && arena->rate >= _arenaRate))
        MainModeManager::instance()->gotoCardInfo((*tapped)->cardData(), true);
    else
        GameSYS::popUpMessageManager->showMessage(AppSYS::locale->text("screens.ArenaView.arenaTooLow"), 1);
}

} // namespace mq::game
