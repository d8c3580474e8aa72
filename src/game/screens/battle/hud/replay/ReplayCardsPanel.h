/*
 * Declares the strip that a replay shows for one player; the side is fixed at construction, and
 * renderState() fills the parts that init() made.
 */
#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::battle {
class GameLogic;
struct PlayerData;
struct WorldState;
} // namespace mq::battle

namespace mq::game {

class CardsSprite;
class ManaSprite;

/// One player's strip in a replay: name, clan, cards and mana. The first player's lies at the bottom.
class ReplayCardsPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit ReplayCardsPanel(bool bottom) : isBottom(bottom) {}

    const bool isBottom;

    void renderState(const battle::WorldState& state, const battle::GameLogic& logic);
    void resize(int hudWidth);
    void clear();

    // The size is the background's alone, whatever the parts on it measure.
    int baseWidth() const override { return trunc32(_bg->width()); }
    int baseHeight() const override { return trunc32(_bg->height()); }

private:
    void init() override;
    void createMana();
    void loadInfo(const battle::PlayerData& player);
    void arrange();

    Ref<gpu::Image> _bg;
    Ref<ManaSprite> _mana;
    Ref<CardsSprite> _cards;
    Ref<display::NativeTextArea> _name;
    Ref<gpu::Image> _clanIcon;
    Ref<display::NativeTextArea> _clanName;
    // Set by the first renderState() and reset by clear(); while it is true, a changed name or
    // clan in the state goes unseen.
    bool _isInfoLoaded = false;
};

} // namespace mq::game
