#pragma once

#include "game/screens/battle/hud/hand/DollStates.h"

namespace mq::game {

/// The ghost of a card on the arena. It lives in the HUD, whose coordinates are the arena's view coordinates.
class UnitDoll final : public gpu::Sprite {
public:
    /// A phantom stands for a play that waits for mana. Loading what is already shown costs nothing.
    void load(int cardId, const Ref<RenderInfo>& renderInfo, bool isPhantom = false);
    /// Takes the snapped view point. An empty doll does nothing.
    void update(Point point);
    void clear();

    /// Empty while nothing is loaded.
    const Ref<BaseDollState>& view() const { return _view; }
    /// For a clone card, the card that it copies.
    Ref<const battle::CardLibItem> card() const { return _view ? _view->card : nullptr; }
    /// In field units; empty when the card cannot be played at the last point.
    std::vector<battle::Dot> positions() const { return _view ? _view->positions : std::vector<battle::Dot>(); }

private:
    void init() override { setTouchable(false); }

    Ref<BaseDollState> _view;
    int _level = 0;
    bool _isPhantom = false;
};

} // namespace mq::game
