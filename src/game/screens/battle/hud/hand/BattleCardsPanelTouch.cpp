/*
 * Turns touches into plays. `pickUp` arms a slot and loads the preview, `drag` moves that along
 * the snapped grid, and `drop` either sends the play, when let go above the hand, or leaves the
 * card raised for a later tap, which reaches `onAfterCardPickTouch`. Both ways end in `placeCard`,
 * and the card stays armed until a confirmed play or `lowerArmedCard` calls `disarm`. Heights are
 * measured in the hand's own coordinates, where 0 is its top edge and negative is above.
 */
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"

#include "app/AppSYS.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/lib/UnitTypeLibrary.h"
#include "game/model/IBattleInput.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/hand/UnitDoll.h"
#include "platform/gpu/Touch.h"
#include "util/IBaseCorePAPI.h"

namespace mq::game {

namespace {

/// Above this line of the hand a dragged card gives way to its preview.
constexpr double CARD_LEAVES_AT = -10;

/// An administrator may have turned the view to the other side, and then plays for it.
Ref<battle::UseCommand> playCommand(const battle::Dot& place, int cardId)
{
    if (AppSYS::adminMode && GameSYS::playerId.find(AppSYS::corePAPI->playerID()) == std::string::npos)
        return create<battle::BotUseCommand>(place.x, place.y, cardId, GameSYS::playerId);
    return create<battle::UseCommand>(place.x, place.y, cardId);
}

} // namespace

void BattleCardsPanel::onTouch(int slot, gpu::TouchEvent& event)
{
    const gpu::Touch* touch = event.getTouch(_cardItems[slot]);
    if (!touch)
        return;
    if (touch->phase == gpu::TouchPhase::Began)
        pickUp(slot, *touch);
    else if (touch->phase == gpu::TouchPhase::Moved && isArmed())
        drag(*touch);
    else if (touch->phase == gpu::TouchPhase::Ended && isArmed())
        drop(*touch);
}

void BattleCardsPanel::pickUp(int slot, const gpu::Touch& touch)
{
    // Closed first, so that the touch that picks a card is not also taken for a tap on the arena.
    _afterPick.close();
    _cardHide = false;
    // Even a tap on an empty slot lowers the card that was armed, since this precedes the check.
    if (isArmed() && slot != _currentCardIndex)
        lowerArmedCard();
    BattleCardView& card = *_cardItems[slot];
    if (card.currentCard() == CardFace::NO_CARD || card.isCloneWithoutCopy())
        return;

    _currentCardIndex = slot;
    // `snapLocation` below picks the grid by this id.
    _currentCard = card.currentCard();
    if (!card.disable)
        card.playPress();

    _doll->load(_currentCard, _screen->renderInfo);
    _doll->update(_screen->viewPort->dotToPoint(snapLocation(touch)));
    _hud->addChild(_doll)->setVisible(false);

    const battle::UnitLibrary& units = *_screen->renderInfo->gameLogic->libraries.unit;
    if (units.require(card.lib()->unitId).type == battle::UnitTypeLibrary::NO_TARGET)
        _screen->hideUnAllowedZones();
    else
        _screen->showUnAllowedZones();
}

void BattleCardsPanel::drag(const gpu::Touch& touch)
{
    const double y = touch.getLocation(this).y;
    const Point point = _screen->viewPort->dotToPoint(snapLocation(touch));
    // The preview shows exactly where letting go would play the card. At -5 both it and the card
    // are seen, at -15 the card gives way, and at exactly -10 the card stays as it was.
    _doll->setVisible(y < 0);
    _doll->update(point);
    _screen->onCardHover(_currentCard, point, _doll->positions());
    if (y != CARD_LEAVES_AT)
        setCardHidden(y < CARD_LEAVES_AT);
}

void BattleCardsPanel::setCardHidden(bool hidden)
{
    // A drag calls this again and again, but an animation may start only when the line is crossed.
    if (std::exchange(_cardHide, hidden) == hidden)
        return;
    if (hidden) {
        armedView().playOffAnim();
    } else {
        armedView().playBackOffAnim();
        // During a flight `endFlight` shows the content instead.
        if (!_tweens[_currentCardIndex])
            armedView().setContentVisible(true);
    }
}

void BattleCardsPanel::drop(const gpu::Touch& touch)
{
    removePreview();
    if (touch.cancelled) {
        // The player has not let go, so this is no play.
        lowerArmedCard();
        return;
    }
    if (touch.getLocation(this).y < 0) {
        placeCard(touch);
        return;
    }
    // A first tap sets `disable` and leaves the card raised; a second one finds it set and lowers
    // the card, unless a play is still pending.
    if (armedView().disable && !_isDeployingActive)
        lowerArmedCard();
    else
        armedView().disable = true;
    onCardRemove.send();
    display::StarMouseUtil::addClickEventListener(_afterPick, _screen.get(),
                                                  {this, &BattleCardsPanel::onAfterCardPickTouch});
}

void BattleCardsPanel::onAfterCardPickTouch(display::StarMouseEvent& event)
{
    const gpu::Touch* touch = event.touchEvent->getTouch(_screen.get());
    // Only its controls make the HUD catch a touch, and a tap on one of those is not meant for the arena.
    if (isArmed() && touch && !touch->isTouching(_hud.get()) && touch->getLocation(this).y <= 0)
        placeCard(*touch);
}

battle::Dot BattleCardsPanel::snapLocation(const gpu::Touch& touch) const
{
    battle::Dot place = _screen->viewPort->pointToDot(touch.getLocation(_hud.get()));
    _screen->renderInfo->gameLogic->getSnapByCard(_currentCard).snap(place);
    return place;
}

void BattleCardsPanel::placeCard(const gpu::Touch& touch)
{
    const Ref<battle::UseCommand> command = playCommand(snapLocation(touch), _currentCard);
    // From here until the play's event arrives, a tap on this card does not lower it.
    _isDeployingActive = true;
    armedView().disable = true;
    onCardUse.send();
    _screen->getInput()->pushInput(command);
}

void BattleCardsPanel::lowerArmedCard()
{
    // `disarm` must come last, as `armedView` needs the index.
    armedView().playBackAnim();
    armedView().disable = false;
    disarm();
}

void BattleCardsPanel::disarm()
{
    _currentCard = CardFace::NO_CARD;
    _currentCardIndex = NO_SLOT;
    _screen->onCardHover(CardFace::NO_CARD);
    _screen->hideUnAllowedZones();
}

void BattleCardsPanel::removePreview()
{
    _doll->removeFromParent();
    _doll->clear();
}

} // namespace mq::game
