/*
 * Shows the card that follows the hand, scaled down under a centred caption. `init` builds both,
 * and `renderState` then swaps the card or hides its content when there is none.
 */
#include "game/screens/battle/hud/hand/NextCardPanel.h"

#include "frameworks/gpu/NativeSprite.h"
#include "game/GameSYS.h"
#include "game/logicServer/state/WorldState.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "game/utils/TFGenerator.h"
#include "platform/vector/TextField.h"

namespace mq::game {

namespace {

constexpr double NEXT_CARD_SCALE = 0.72;
/// The panel hangs over the screen's edge; this keeps the card on it.
constexpr int NEXT_CARD_FOOT = 44;

} // namespace

void NextCardPanel::init()
{
    const auto text =
        TFGenerator().label().fontDefault().autoSizeLeft().white().setSize(32).vivarFilters().text("Next:").tf();
    const auto caption = addChild(create<display::NativeSprite>());
    caption->sprite->addChild(text);
    caption->refresh();

    _card = addChild(create<BattleCardView>(0.4));
    _card->setScale(NEXT_CARD_SCALE);
    _card->setY(text->height() + 5);
    // Comes after the card is made, because `baseWidth` reads it.
    caption->setX((baseWidth() - text->width()) / 2);
}

void NextCardPanel::renderState(const battle::WorldState& state)
{
    const battle::PlayerData& player = state.gameState->requirePlayer(GameSYS::playerId);
    // Slots count from 0, so the index `HAND_SIZE` is the first one past the hand.
    _card->setCard(cardAt(player, battle::PlayerData::HAND_SIZE));
    _card->setContentVisible(_card->currentCard() != CardFace::NO_CARD);
}

int NextCardPanel::baseWidth() const
{
    return trunc32(_card->baseWidth() * NEXT_CARD_SCALE);
}

int NextCardPanel::baseHeight() const
{
    // With the card at y 45 and 205 high, 45 + 147.6 is cut to 192, and the foot makes it 236.
    return trunc32(_card->y() + _card->baseHeight() * NEXT_CARD_SCALE) + NEXT_CARD_FOOT;
}

} // namespace mq::game
