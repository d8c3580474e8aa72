#include "game/module/modeManagers/TutorialAI.h"

#include "game/lib/TutorialLibrary.h"
#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/state/WorldState.h"
#include "game/model/IBattleInput.h"

#include <span>

namespace mq::game {

namespace {

/// The cooldown runs only while the bot has more mana than this.
constexpr double RESTING_MANA = 2;
constexpr std::size_t CARDS_TO_CHOOSE_FROM = 3;

} // namespace

TutorialAI::TutorialAI(std::string botId, Ref<IBattleInput> input, Ref<const TutorialLibItemBotStruct> description)
    : pid(std::move(botId)), _input(std::move(input)), _ai(std::move(description)), _cooldown(_ai->cardInterval)
{
}

void TutorialAI::onNewState(const battle::WorldState& state)
{
    if (state.gameState->gameEnded)
        return;

    const battle::PlayerData& bot = state.gameState->requirePlayer(pid);
    const double delta = state.timeManager.gameTime - _lastStamp;
    _lastStamp = state.timeManager.gameTime;
    if (bot.mana > RESTING_MANA)
        _cooldown -= delta;
    if (_cooldown >= 0)
        return;

    // The price is not looked at: the battle holds back a card that the bot cannot pay for yet.
    const auto choice = std::span(bot.nextCards).first(std::min(CARDS_TO_CHOOSE_FROM, bot.nextCards.size()));
    const Point point = _random.getItem(_ai->points);
    const double cardId = _random.getItem(choice);
    _input->pushInput(create<battle::BotUseCommand>(point.x, point.y, cardId, pid));
    _cooldown = _ai->cardInterval;
}

} // namespace mq::game
