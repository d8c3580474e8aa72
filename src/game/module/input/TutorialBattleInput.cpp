#include "game/module/input/TutorialBattleInput.h"

#include "game/GameSYS.h"
#include "game/model/LockStepManager.h"
#include "game/module/modeManagers/TutorialBattleModeManager.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"

namespace mq::game {

TutorialBattleInput::TutorialBattleInput(Ref<LockStepManager> server, Weak<TutorialBattleModeManager> tutorial)
    : _server(std::move(server)), _tutorial(std::move(tutorial))
{
}

void TutorialBattleInput::pushInput(const Ref<battle::BaseCommand>& command, const Handler<>& callback)
{
    command->id = command->localId;
    command->timeStamp = static_cast<double>(runtime::wallTime()) - _tutorial->startTime();
    command->pid = GameSYS::playerId;
    // Through text, so that the battle gets just what it would get from a server.
    _server->onMessage(parseJson(toJson(command->toJSON())));
    callback();
}

} // namespace mq::game
