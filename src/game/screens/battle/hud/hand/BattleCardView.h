#pragma once

#include "game/screens/battle/hud/hand/CardFace.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::skeletal {
class Armature;
}

namespace mq::game {

/// One card of a live battle, on an armature that lifts it, takes it away and brings it back.
class BattleCardView final : public CardFace, public ILayoutMeasurable {
public:
    /// The hand's mark on a card that is raised or whose play is pending. The view ignores it.
    bool disable = false;

    explicit BattleCardView(double imageScale) : _imageScale(imageScale) {}

    /// Returns whether that is another card than before, and not NO_CARD.
    bool setCard(int cardId);
    /// Without its content, the card is the empty place that it leaves in the hand.
    void setContentVisible(bool visible);
    /// Nothing else advances the animations.
    void update(int milliseconds);

    void playPress() { play("press"); }
    void playReadyAnim() { play("time_use"); }
    /// Hides the content at its end, unless another animation has replaced it.
    void playOffAnim() { play("off"); }
    void playBackOffAnim() { play("backAfterOff"); }
    void playBackAnim() { play("back"); }
    void playNextCard() { play("next_card"); }
    void rest();
    void clear();

    int baseWidth() const override { return trunc32(_size.x); }
    int baseHeight() const override { return trunc32(_size.y); }

private:
    void init() override;
    void play(std::string_view animation);

    const double _imageScale;
    Ref<skeletal::Armature> _armature;
};

} // namespace mq::game
