#pragma once

#include "game/data/CardData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::game {

class CustomButton;

/// A small bubble with the player's three deck slots; a slot takes a copy of the deck shown on the profile.
class DeckCopyPanel final : public gpu::Sprite {
public:
    static constexpr int SLOTS = 3;

    void load(CardList cards) { _currentCards = std::move(cards); }

    const CardList& currentCards() const { return _currentCards; }
    const Ref<gpu::Image>& arrow() const { return _arrow; }
    const std::vector<Ref<CustomButton>>& slotButtons() const { return _slots; }

private:
    void init() override;
    void copyInto(int slot);
    void onCopied();

    CardList _currentCards;
    Ref<gpu::Image> _bg;
    Ref<gpu::Image> _arrow;
    std::vector<Ref<CustomButton>> _slots;
    /// Until the copy has succeeded.
    ShowingScope _copying;
};

} // namespace mq::game
