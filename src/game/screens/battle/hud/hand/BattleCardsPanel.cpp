#include "game/screens/battle/hud/hand/BattleCardsPanel.h"

#include "game/GameSYS.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "game/screens/battle/hud/hand/FullManaWave.h"
#include "game/screens/battle/hud/hand/UnitDoll.h"
#include "game/utils/EnterFramer.h"
#include "platform/gpu/Touch.h"
#include "platform/tween/Tween.h"

namespace mq::game {

namespace {

constexpr double HAND_CARD_SCALE = 0.5;
constexpr int HAND_SPACING = 20;

/// Where the next card stands, as seen from the hand.
constexpr Point FLIGHT_START{-180, 200};
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double DEAL_DELAY = 0.5;

} // namespace

void BattleCardsPanel::init()
{
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Ref<BattleCardView> card = _cardItems[slot] = addChild(create<BattleCardView>(HAND_CARD_SCALE));
        // Cards 100 wide would stand at 0, 120, 240 and so on.
        card->setX(slot * (card->baseWidth() + HAND_SPACING));
        card->addEventListener(gpu::TOUCH, {this, [this, slot](gpu::TouchEvent& event) { onTouch(slot, event); }});
    }
    for (Ref<BattleCardView>& standIn : _nextCardItems) {
        standIn = addChild(create<BattleCardView>(HAND_CARD_SCALE));
        standIn->setTouchable(false);
        standIn->setVisible(false);
    }
    _doll = create<UnitDoll>();
    _notUsingDoll = create<UnitDoll>();
    _notUsingDoll->setAlpha(0.5);
    _wave = create<FullManaWave>(Handler<int>(this, &BattleCardsPanel::nudge));
    // For the HUD's whole life, not a showing: the battle screen is made once, and a pulse or bubble that a battle's
    // end cuts off plays out while it is hidden, so that the next battle opens on a HUD at rest.
    EnterFramer::addEnterFrameUpdate({this, &BattleCardsPanel::advance});
}

void BattleCardsPanel::load(const Ref<BattleScreen>& screen, const Ref<gpu::Sprite>& hud)
{
    _screen = screen;
    _hud = hud;
}

int BattleCardsPanel::baseWidth() const
{
    return trunc32(_cardItems.back()->x()) + _cardItems.back()->baseWidth();
}

void BattleCardsPanel::advance(const EnterFrameEvent& frame)
{
    for (int slot = 0; slot < SLOTS; ++slot) {
        _cardItems[slot]->update(frame.timePassed);
        _nextCardItems[slot]->update(frame.timePassed);
    }
}

void BattleCardsPanel::renderState(const battle::WorldState& state, const battle::GameLogic& logic)
{
    const battle::PlayerData& player = state.gameState->requirePlayer(GameSYS::playerId);
    for (int slot = 0; slot < SLOTS; ++slot)
        followSlot(slot, cardAt(player, slot));
    _cardsSet = true;
    // After the slots, so a slot whose play is confirmed here gets its next card from a later
    // state.
    updateCurrentCard(state.gameState->clientLogger);

    _wave->followMana(_lastMana, player.mana);
    for (int slot = 0; slot < SLOTS; ++slot) {
        _cardItems[slot]->followClone(player, logic);
        if (_cardItems[slot]->followMana(_lastMana, player.mana))
            nudge(slot);
    }
    showScheduledPlay(player);
    // Last, because the wave and the cards compare the old mana with the new.
    _lastMana = player.mana;
}

void BattleCardsPanel::followSlot(int slot, int cardId)
{
    BattleCardView& card = *_cardItems[slot];
    // Neither the armed card nor one in flight is exchanged; the slot catches up with the first
    // state after that ends.
    if (slot == _currentCardIndex || _tweens[slot])
        return;
    card.disable = false;
    // `setCard` comes first because it must run in any case. If both flags are false, the cards
    // appear in place without a flight.
    if (card.setCard(cardId) && (_cardsSet || _firstState))
        nextCardAnim(slot, _firstState ? DEAL_DELAY : 0);
    else
        card.setContentVisible(cardId != CardFace::NO_CARD);
}

void BattleCardsPanel::nextCardAnim(int slot, double delay)
{
    _tweens[slot] = true;
    _cardItems[slot]->setContentVisible(false);
    const Ref<BattleCardView>& standIn = _nextCardItems[slot];
    standIn->setPosition(FLIGHT_START);
    showing().play(tween::to(standIn, FLIGHT_SECONDS)
                       .x(_cardItems[slot]->x())
                       .y(0)
                       .delay(delay)
                       .onStart({this, [this, slot] { startFlight(slot); }})
                       .onComplete({this, [this, slot] { endFlight(slot); }})
                       .tween());
}

void BattleCardsPanel::startFlight(int slot)
{
    BattleCardView& standIn = *_nextCardItems[slot];
    standIn.setCard(_cardItems[slot]->currentCard());
    standIn.setContentVisible(true);
    standIn.setVisible(true);
    standIn.playNextCard();
}

void BattleCardsPanel::endFlight(int slot)
{
    _tweens[slot] = false;
    _nextCardItems[slot]->setVisible(false);
    const bool isInFingers = slot == _currentCardIndex;
    if (!isInFingers)
        _cardItems[slot]->rest();
    _cardItems[slot]->setContentVisible(!(isInFingers && _cardHide));
}

void BattleCardsPanel::nudge(int slot)
{
    if (slot != _currentCardIndex)
        _cardItems[slot]->playReadyAnim();
}

void BattleCardsPanel::updateCurrentCard(const battle::ClientLogger& log)
{
    // Every own event counts as handled once it has been seen, or it would answer a later play of its card.
    double newest = _lastPlayerDeployID;
    for (const battle::DeployEvent& event : log.deployEvents) {
        // `_lastPlayerDeployID` stands still during the loop, so order does not matter: after 4, a
        // log with 7 and then 6 has both handled, and 7 is kept.
        if (event.owner != GameSYS::playerId || event.id <= _lastPlayerDeployID)
            continue;
        newest = std::max(newest, event.id);
        // `isArmed()` comes first, as `armedView()` has no slot to index otherwise. A clone is
        // matched by its own id or by the copied card's.
        if (!isArmed() || (event.cardID != _currentCard && event.cardID != armedView().cloneCard()))
            continue;
        if (event.deployed)
            onPlaced();
        else
            onRefused();
        removePreview();
        _isDeployingActive = false;
    }
    _lastPlayerDeployID = newest;
}

void BattleCardsPanel::onPlaced()
{
    // Before `disarm`, which takes away the index that `armedView` uses.
    armedView().playOffAnim();
    disarm();
}

void BattleCardsPanel::onRefused()
{
    // The card stays armed with `disable` set, so a further tap on it lowers it through `drop`.
    armedView().playPress();
    armedView().setContentVisible(true);
}

void BattleCardsPanel::showScheduledPlay(const battle::PlayerData& player)
{
    const std::optional<battle::ScheduledCommand>& play = player.scheduledCommand;
    if (!play || trunc32(play->cardId) == 0) {
        _notUsingDoll->removeFromParent();
        return;
    }
    if (!_notUsingDoll->parent())
        _hud->addChild(_notUsingDoll);
    _notUsingDoll->load(trunc32(play->cardId), _screen->renderInfo, true);
    _notUsingDoll->update(_screen->viewPort->logicToView(play->x, play->y));
}

void BattleCardsPanel::clearPanel()
{
    for (int slot = 0; slot < SLOTS; ++slot) {
        _cardItems[slot]->clear();
        _nextCardItems[slot]->setVisible(false);
    }
    // A slot left marked here would be passed over by `followSlot` in the next battle.
    _tweens = {};
    _lastPlayerDeployID = -1;
    _currentCard = CardFace::NO_CARD;
    _currentCardIndex = NO_SLOT;
    _cardsSet = _cardHide = _isDeployingActive = false;
    _wave->stopWave();
    removePreview();
    _notUsingDoll->clear();
}

} // namespace mq::game
