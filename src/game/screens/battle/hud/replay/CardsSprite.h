#pragma once

#include "game/logicServer/lib/BattleLibs.h"
#include "game/logicServer/state/PlayerData.h"
#include "game/screens/battle/hud/replay/ReplayCardView.h"
#include "platform/tween/Timeline.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::skeletal {
class Armature;
}

namespace mq::game {

struct EnterFrameEvent;
class FullManaWave;

/// One side's next card and hand in a replay. The next card slides into the slot of a played one, one slot at a time
/// and on the wall clock, whatever the replay's speed.
class CardsSprite final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int SLOTS = battle::PlayerData::HAND_SIZE;

    explicit CardsSprite(bool isBottom) : _isBottom(isBottom) {}

    /// Follows the player's cards, and which of them the mana pays for.
    void setCards(const battle::PlayerData& player, const battle::GameLogic& logic);
    void clear();

    const std::array<Ref<ReplayCardView>, SLOTS>& hand() const { return _hand; }
    /// No card is being changed.
    bool tweenComplete() const { return !_change; }

    int baseWidth() const override { return trunc32(slotX(SLOTS - 1) + _hand[0]->size().x); }
    int baseHeight() const override { return trunc32(_hand[0]->size().y); }

private:
    void init() override;
    void createArmatures();
    double slotX(int slot) const;
    void advance(const EnterFrameEvent& frame);
    void followCards(const battle::PlayerData& player, const battle::BattleLibs& libs);
    /// `swap` is called when the next card has arrived.
    void playNextCardAnim(int slot, const Handler<>& swap);
    void endChange();
    void playReadyAnim(int slot);

    const bool _isBottom;
    std::array<Ref<ReplayCardView>, SLOTS> _hand;
    std::array<Ref<skeletal::Armature>, SLOTS> _cardArmatures;
    Ref<ReplayCardView> _nextCard;
    Ref<skeletal::Armature> _nextCardShell;
    Ref<FullManaWave> _wave;
    Ref<tween::Timeline> _change;
    int _cardToChange = 0;
    bool _startCardsSet = false;
    double _lastMana = 0;
};

} // namespace mq::game
