#pragma once

#include "game/screens/battle/hud/hand/CardFace.h"

namespace mq::battle {
struct BattleLibs;
}

namespace mq::game {

/// One card of a replay's hand, or its smaller next card.
class ReplayCardView final : public CardFace {
public:
    explicit ReplayCardView(bool small) : isSmall(small) {}

    const bool isSmall;

    /// Whether that is another card than the one shown.
    bool trySetCard(int cardId) const { return cardId != _currentCard && cardId != NO_CARD; }
    /// The cost comes from the libraries that the battle was fought with.
    void setCard(int cardId, const battle::BattleLibs& libs);
    /// The next setCard() shows its card anew, even if it is the same.
    void clear() { _currentCard = NO_CARD; }

    Point size() const { return _size * scale(); }

private:
    void init() override;

    Ref<display::BitmapTextArea> _idLabel;
};

} // namespace mq::game
