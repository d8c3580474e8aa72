/*
 * Shows one side's hand and next card, and turns the difference between the shown cards and a new
 * state into an animation. setCards() takes each state: it starts at most one change, passes the
 * mana on and remembers it for the next comparison. While a change's timeline exists, new cards
 * are ignored; endChange() then puts the armatures back at rest, and a later state is compared
 * afresh. After clear(), the next state fills the hand without animation.
 */
#include "game/screens/battle/hud/replay/CardsSprite.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/logicServer/GameLogic.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "game/screens/battle/hud/hand/FullManaWave.h"
#include "game/utils/EnterFramer.h"

namespace mq::game {

namespace {

constexpr int NEXT_CARD_GAP = 20;
constexpr int CARD_OVERLAP = 2;
/// How much wider the next card grows on its way into the hand.
constexpr int NEXT_CARD_GROWTH = 40;
/// The next card arrives this many seconds before its animation ends.
constexpr double ADD_TIME = 0.3;

/// Returns the animation's length in seconds.
double playOnce(skeletal::Armature& armature, std::string_view name)
{
    return armature.animation().gotoAndPlay(name, {.playTimes = 1})->totalTime();
}

} // namespace

void CardsSprite::init()
{
    createArmatures();
    const auto label = HudLabels::add(*this, 32, HudLabels::COLOR_WHITE, AppSYS::locale->text("replay.cardPanel.next"));
    label->move((_nextCard->size().x - label->width()) / 2, _nextCard->size().y);
    _wave = create<FullManaWave>(Handler<int>(this, &CardsSprite::playReadyAnim));
    // For the HUD's whole life, not a showing: the battle screen is made once, and a pulse or bubble that a battle's
    // end cuts off plays out while it is hidden, so that the next battle opens on a HUD at rest.
    EnterFramer::addEnterFrameUpdate({this, &CardsSprite::advance});
}

void CardsSprite::createArmatures()
{
    _nextCard = create<ReplayCardView>(true);
    _nextCardShell =
        GameSYS::assets->getEAL("Next card")->createFastArmature(_isBottom ? "replay/mainAnim" : "replay/mainAnim_red");
    _nextCardShell->getBone("card").setDisplay(_nextCard);
    // slotX() measures the next card and the first hand card, so both must exist before a slot is
    // placed.
    for (int slot = 0; slot < SLOTS; ++slot) {
        _hand[slot] = create<ReplayCardView>(false);
        _cardArmatures[slot] = GameSYS::assets->getEAL("hand card")
                                   ->createFastArmature(_isBottom ? "replay/mainAnim_blue" : "replay/mainAnim_red");
        _cardArmatures[slot]->getBone("card").setDisplay(_hand[slot]);
        addChild(_cardArmatures[slot]->display())->setX(slotX(slot));
    }
    addChild(_nextCardShell->display());
}

double CardsSprite::slotX(int slot) const
{
    // With a next card 80 wide and hand cards 120 wide, the first slot starts at 80 + 20 = 100 and
    // the next ones at 218 and 336, as each step is 120 - 2.
    return _nextCard->size().x + NEXT_CARD_GAP + slot * (_hand[0]->size().x - CARD_OVERLAP);
}

void CardsSprite::advance(const EnterFrameEvent& frame)
{
    for (const Ref<skeletal::Armature>& armature : _cardArmatures) {
        if (armature->animation().isPlaying())
            armature->advanceTime(frame.seconds());
    }
    if (!tweenComplete())
        _nextCardShell->advanceTime(frame.seconds());
}

void CardsSprite::setCards(const battle::PlayerData& player, const battle::GameLogic& logic)
{
    if (tweenComplete())
        followCards(player, logic.libraries);
    _wave->followMana(_lastMana, player.mana);
    for (int slot = 0; slot < SLOTS; ++slot) {
        _hand[slot]->followClone(player, logic);
        if (_hand[slot]->followMana(_lastMana, player.mana))
            playReadyAnim(slot);
    }
    // Updated last, because the wave and the cards above compare the old mana with the new.
    _lastMana = player.mana;
}

void CardsSprite::followCards(const battle::PlayerData& player, const battle::BattleLibs& libs)
{
    const int nextCard = cardAt(player, SLOTS);
    if (!std::exchange(_startCardsSet, true)) {
        for (int slot = 0; slot < SLOTS; ++slot)
            _hand[slot]->setCard(cardAt(player, slot), libs);
        _nextCard->setCard(nextCard, libs);
    }
    // Right after the hand has been filled this finds no difference, so nothing animates. If
    // several slots differ, the highest goes first and the others wait for a state that comes
    // after the change.
    for (int slot = SLOTS - 1; slot >= 0; --slot) {
        const int card = cardAt(player, slot);
        if (_hand[slot]->trySetCard(card)) {
            // The [=] copies the libraries themselves, although libs is a reference, so the swap,
            // which runs later, does not lean on the caller's object.
            playNextCardAnim(slot, {this, [=, this] {
                                        _hand[slot]->setCard(card, libs);
                                        _nextCard->setCard(nextCard, libs);
                                    }});
            return;
        }
    }
}

void CardsSprite::playNextCardAnim(int slot, const Handler<>& swap)
{
    _cardToChange = slot;
    const double pressTime = playOnce(*_cardArmatures[slot], "press");
    const double flightTime = _nextCardShell->animation().gotoAndStop("ani1")->totalTime();
    const double slotRight = slotX(slot) + _hand[slot]->size().x;
    const auto takeOff = [this] {
        playOnce(*_cardArmatures[_cardToChange], "off");
        playOnce(*_nextCardShell, "ani1");
    };

    _change = create<tween::Timeline>();
    _change->call({this, takeOff}, pressTime);
    // The target brings the grown card's right edge onto the slot's: with the slot's right at 300
    // and a next card 70 wide, x is 300 - 70 - 40 = 190. For a press of 0.2 s and a flight of 1 s,
    // the slide runs from 0.2 to 0.9 s and the swap comes at 1.2 s.
    _change->to(_nextCardShell->display(), flightTime - ADD_TIME, pressTime)
        .x(slotRight - _nextCard->size().x - NEXT_CARD_GROWTH);
    _change->call(swap, pressTime + flightTime);
    _change->onComplete = {this, &CardsSprite::endChange};
    _change->play();
}

// Ends a change that has run out and, through clear(), one that is cut short; the next card
// returns to x 0 in both cases.
void CardsSprite::endChange()
{
    tween::kill(_change);
    _nextCardShell->animation().gotoAndStop("ani1");
    _nextCardShell->display()->setX(0);
    _cardArmatures[_cardToChange]->animation().gotoAndStop("time_use");
}

void CardsSprite::playReadyAnim(int slot)
{
    // On the slot being changed, a ready animation would break into the press or the take-off, so
    // it is dropped there.
    if (tweenComplete() || slot != _cardToChange)
        playOnce(*_cardArmatures[slot], "time_use");
}

void CardsSprite::clear()
{
    _wave->stopWave();
    endChange();
    for (int slot = 0; slot < SLOTS; ++slot) {
        _cardArmatures[slot]->animation().gotoAndStop("time_use");
        _hand[slot]->clear();
    }
    _nextCard->clear();
    _startCardsSet = false;
    _lastMana = 0;
}

} // namespace mq::game
