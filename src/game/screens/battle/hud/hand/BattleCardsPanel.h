#pragma once

#include "game/logicServer/state/PlayerData.h"
#include "game/screens/battle/hud/hand/BattleCardView.h"
#include "util/ShowingScope.h"

namespace mq::battle {
class ClientLogger;
struct Dot;
struct WorldState;
} // namespace mq::battle
namespace mq::display {
class StarMouseEvent;
}
namespace mq::gpu {
struct Touch;
class TouchEvent;
} // namespace mq::gpu

namespace mq::game {

class BattleScreen;
struct EnterFrameEvent;
class FullManaWave;
class UnitDoll;

/// The player's hand. A touch arms a card; letting go above the hand, or a later tap on the arena, sends the play to
/// the battle. The card stays armed until the battle's event log confirms the play: the hand itself decides nothing,
/// not even whether the mana suffices.
class BattleCardsPanel final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int SLOTS = battle::PlayerData::HAND_SIZE;
    using Cards = std::array<Ref<BattleCardView>, SLOTS>;

    /// Before each play is sent.
    Signal onCardUse;
    /// A touch on a card has ended on the hand.
    Signal onCardRemove;

    /// The previews are added to `hud`, whose coordinates must be the arena's.
    void load(const Ref<BattleScreen>& screen, const Ref<gpu::Sprite>& hud);
    /// The first state of a battle deals the cards.
    void setStateFirst(bool first) { _firstState = first; }
    void renderState(const battle::WorldState& state, const battle::GameLogic& logic);

    /// The id of the armed card, or -1.
    int currendCard() const { return _currentCard; }
    const Cards& cardItems() const { return _cardItems; }

    int baseWidth() const override;
    int baseHeight() const override { return _cardItems[0]->baseHeight(); }

    /// The hand takes only touches below its top edge: from the edge up, a tap is on the arena and places the card
    /// that a tap has raised, even where the raised card stands out over the arena.
    gpu::DisplayObject* hitTest(Point localPoint) override;

private:
    void clearPanel() override;

    static constexpr int NO_SLOT = -1;

    // BattleCardsPanel.cpp: following the battle.
    void init() override;
    void advance(const EnterFrameEvent& frame);
    void followSlot(int slot, int cardId);
    void nextCardAnim(int slot, double delay);
    void startFlight(int slot);
    void endFlight(int slot);
    void nudge(int slot);
    void updateCurrentCard(const battle::ClientLogger& log);
    void onPlaced();
    void onRefused();
    void showScheduledPlay(const battle::PlayerData& player);

    // BattleCardsPanelTouch.cpp: the player's gestures.
    void onTouch(int slot, gpu::TouchEvent& event);
    void pickUp(int slot, const gpu::Touch& touch);
    void drag(const gpu::Touch& touch);
    void drop(const gpu::Touch& touch);
    void onAfterCardPickTouch(display::StarMouseEvent& event);
    void placeCard(const gpu::Touch& touch);
    /// The touch's place on the armed card's grid, in field units.
    battle::Dot snapLocation(const gpu::Touch& touch) const;
    void setCardHidden(bool hidden);
    void lowerArmedCard();
    void disarm();
    void removePreview();

    bool isArmed() const { return _currentCardIndex != NO_SLOT; }
    BattleCardView& armedView() const { return *_cardItems[_currentCardIndex]; }

    Weak<BattleScreen> _screen;
    Weak<gpu::Sprite> _hud;
    Cards _cardItems;
    /// Stand-ins that fly from the next card's place into the slots.
    Cards _nextCardItems;
    /// The slots that wait for their card to land.
    std::array<bool, SLOTS> _tweens{};
    Ref<FullManaWave> _wave;
    /// The previews of the armed card, and of a play that waits for mana.
    Ref<UnitDoll> _doll;
    Ref<UnitDoll> _notUsingDoll;

    int _currentCard = CardFace::NO_CARD;
    int _currentCardIndex = NO_SLOT;
    /// The armed card has followed the finger out of the hand.
    bool _cardHide = false;
    /// A play has been sent, and neither confirmed nor refused.
    bool _isDeployingActive = false;

    bool _firstState = false;
    /// A state has been shown since the last clear().
    bool _cardsSet = false;
    double _lastMana = -1;
    double _lastPlayerDeployID = -1;
    /// The tap after a card is picked, until the next pick.
    ShowingScope _afterPick;
};

} // namespace mq::game
