#pragma once

#include "game/screens/battle/animations/spells/DistantStrikeAnimation.h"
#include "game/screens/battle/animations/spells/MeteorItem.h"

namespace mq::game {

/// A meteor that arcs over the field and lands with the strike.
class MeteorAnimation final : public DistantStrikeAnimation {
public:
    explicit MeteorAnimation(Ref<MeteorItem> meteor) : _meteorItem(std::move(meteor)) {}

private:
    void throwAt(const Strike& strike) override;
    void updateFlight(int elapsed, double gameTime) override { _meteorItem->update(elapsed, gameTime); }
    bool hasPlayedOut() const override { return _meteorItem->animationDone(); }

    Ref<MeteorItem> _meteorItem;
};

} // namespace mq::game
