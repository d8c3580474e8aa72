#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Image.h"

namespace mq::battle {
struct CardLibItem;
struct CloneAbilityLibItem;
class GameLogic;
struct PlayerData;
} // namespace mq::battle

namespace mq::game {

/// What the cards of a live hand and of a replay share: the picture with its cost, the look of a clone card, and the
/// grey that shrinks as the mana grows.
class CardFace : public gpu::Sprite {
public:
    static constexpr int NO_CARD = -1;

    int currentCard() const { return _currentCard; }
    /// The card that this clone card shows a copy of.
    int cloneCard() const { return _cloneCard; }
    /// The cost. A clone card has its copy's, and none while it copies nothing.
    int mana() const { return _mana; }
    /// Of the last card shown.
    const Ref<const battle::CardLibItem>& lib() const { return _lib; }

    /// A clone card takes up the last card of the player whom it copies; any other card stays as it is.
    void followClone(const battle::PlayerData& owner, const battle::GameLogic& logic);
    bool isCloneWithoutCopy() const { return _clone && _cloneCard == NO_CARD; }

    /// Greys the share of the card that the mana does not pay for yet. Returns whether it has just become affordable.
    bool followMana(double lastMana, double mana);

protected:
    struct Look {
        double imageScale;
        Ref<gpu::Texture> tint;
        Ref<gpu::Texture> manaIcon;
        Ref<display::BitmapTextArea> cost;
    };

    /// Adds the parts to `container`.
    void build(gpu::Sprite& container, const Look& look);
    void showCard(const Ref<const battle::CardLibItem>& card);
    void dropCopy() { _cloneCard = NO_CARD; }
    void setFilling(double mana);
    void setReady();

    int _currentCard = NO_CARD;
    Point _size;
    bool _mayTint = true;
    Ref<gpu::Image> _cloneBg;
    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _cloneFrame;
    Ref<gpu::Sprite> _belt;
    Ref<gpu::Image> _beltStrip;
    /// The mana icon and the cost.
    Ref<gpu::Sprite> _price;

private:
    void setCloneCard(int cardId);
    void showCost(const std::string& text);

    Ref<const battle::CardLibItem> _lib;
    Ref<const battle::CloneAbilityLibItem> _clone;
    int _cloneCard = NO_CARD;
    int _mana = 0;
    Ref<gpu::Image> _tint;
    Ref<gpu::Image> _manaIcon;
    Ref<display::BitmapTextArea> _cost;
};

} // namespace mq::game
