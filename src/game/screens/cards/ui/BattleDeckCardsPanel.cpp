/*
 * Shows the current deck between its title and its footer and carries out the switch to another
 * deck. switchDeck decides whether the change is animated, makes the other deck current and sends
 * the signal; the load that follows then animates the tiles or lays them out. A plain layout also
 * records where each tile rests, which gives the steps between columns and rows.
 */
#include "game/screens/cards/ui/BattleDeckCardsPanel.h"

#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/screens/cards/CardsManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int HEADER_HEIGHT = 170;
constexpr int FOOTER_HEIGHT = 130;

} // namespace

void BattleDeckCardsPanel::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.replay_bg_01()));
    DesignHelper::centerGrid(_bg);
    _footer = addChild(create<DescriptionDeckPanel>());
    addChild(_cardsPlace);
    _title =
        addChild(create<BattleDeckTitleItem>(Handler<int>(this, &BattleDeckCardsPanel::switchDeck), _layers.labels()));
}

void BattleDeckCardsPanel::load()
{
    _title->setCurentBtn();
    borrow(CardsManager::instance().getCurrentDeckCards());
    _footer->loadPrice(averageMana());
    _footer->alignPivot();
    // Reading the flag also resets it, so a later load is a plain layout again. The animated way
    // can do without layOutTiles: one full deck replaces another, so the rest positions and the
    // background's size still hold.
    if (std::exchange(_isSwitchPending, false))
        _deckChangeAnimation.animate();
    else
        layOutTiles();
}

void BattleDeckCardsPanel::clearPanel()
{
    // Comes before the base class clears the section, because finishing the animation still goes
    // through its tiles.
    _deckChangeAnimation.checkKill();
    CardSection::clearPanel();
}

double BattleDeckCardsPanel::averageMana() const
{
    if (cards().empty())
        return 0;
    double sum = 0;
    for (const auto& tile : cards())
        sum += tile->manaPrice();
    // Rounds to one decimal: eight cards with a sum of 27 give 3.375, then 33.75, 34 and finally
    // 3.4.
    return roundHalfUp(sum / static_cast<double>(cards().size()) * 10) / 10;
}

void BattleDeckCardsPanel::layOutTiles()
{
    arrange(ITEM_WIDTH, ITEM_Y_PADDING);
    // The tiles have to be arranged by now, as their height goes into the background, whose height
    // in turn places the footer.
    LayoutUtil::setSize(_bg, PANEL_WIDTH, HEADER_HEIGHT + _cardsPlace->height() + FOOTER_HEIGHT);
    _restPositions.clear();
    for (const auto& tile : cards()) {
        _restPositions.push_back(tile->position());
        // Each tile goes to the bottom in turn, so those of earlier slots end up above later ones.
        _cardsPlace->setChildIndex(tile, 0);
    }
    updateContentPosition();
}

void BattleDeckCardsPanel::updateContentPosition()
{
    _title->updateContentPosition(IMAGE_PLACE_X, ROW_WIDTH);
    _title->setY(32);
    _cardsPlace->setY(HEADER_HEIGHT);
    _footer->setPosition(PANEL_WIDTH / 2.0, _bg->height() - FOOTER_HEIGHT / 2.0);
}

Point BattleDeckCardsPanel::offsetOf(std::size_t slot) const
{
    // The check also covers an empty list, where there would be no first position to subtract.
    return slot < _restPositions.size() ? _restPositions[slot] - _restPositions[0] : Point();
}

void BattleDeckCardsPanel::switchDeck(int index)
{
    Player& player = *Player::instance();
    // Ends a switch still under way, so that the next one starts from tiles at rest.
    _deckChangeAnimation.checkKill();
    // The animation trades eight tiles for eight; any other switch is a plain layout.
    _isSwitchPending =
        cards().size() == Deck::NUM_SLOTS && player.cards.deckAt(index)->cards().size() == Deck::NUM_SLOTS;
    if (_isSwitchPending)
        _deckChangeAnimation.prepareForAnimation();
    player.controller.switchDeck(index);
    onChangeDeckSignal.send();
}

} // namespace mq::game
