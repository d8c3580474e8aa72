/*
 * Sends the requests for profiles, replays, account linking and renaming, and turns each answer
 * into a callback, a change in _player, or both. Most calls go through sendRequest(); the replay
 * poll and the two link code calls push to the server API directly, because they set options of
 * their own. The poll schedules its next round from its own answer, and _pollNumber tells that
 * answer whether its round is still the current one. Calls that block input keep the block in the
 * answer handler, so it lasts as long as the request does.
 */
#include "game/data/Player.h"
#include "game/data/PlayerControllerHold.h"
#include "game/data/Records.h"
#include "game/data/UserData.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/ReplayData.h"
#include "platform/core/Text.h"
#include "sapi/BaseSAPI.h"

namespace mq::game {

namespace {

/// In UTF-16 units, as the server counts.
constexpr std::size_t MAX_NAME_LENGTH = 14;
// Milliseconds, because it is added to serverNow(); the check interval below goes to
// delayedCalls() in seconds.
constexpr double SHARE_REPLAY_TIMEOUT = 1000;
constexpr double SHARE_CHECK_SECONDS = 1;

/// The server sends no libraries with a replay: it is played on the current ones.
Ref<ReplayData> readReplay(const DataProxy& answer)
{
    const auto replay = create<ReplayData>();
    // The summary is loaded from the whole answer, while the starting state and the inputs are
    // picked out under "result".
    replay->info = create<ShortReplay>();
    replay->info->load(answer);
    replay->libs = liveBattleLibs();
    replay->initialState = answer.getObject("result.initialState");
    replay->parseInputs(answer.getArray("result.inputs"));
    return replay;
}

} // namespace

void PlayerController::getUserData(const std::optional<std::string>& pid, const Handler<const Ref<UserData>&>& callback,
                                   const Handler<>& onDropped)
{
    const auto onAnswer = [callback](const Result& result) {
        const auto user = create<UserData>();
        user->load(result.data);
        callback(user);
    };
    // Without an id the key is still sent, with an explicit null.
    sendRequest("user.get", Value::object({{"pid", pid ? Value(*pid) : Value(nullptr)}}), {this, onAnswer}, onDropped);
}

void PlayerController::setAppRate(double timer, int stars)
{
    sendRequest("appRate.set", Value::object({{"timer", timer}, {"stars", stars}}));
}

void PlayerController::getPlayerReplayData(const Handler<const ReplayList&>& callback, const Handler<>& onDropped)
{
    const auto onAnswer = [callback](const Result& result) {
        callback(loadSharedRecords<ShortReplay>(result.data.getList()));
    };
    sendRequest("replay.get.usersList", {}, {this, onAnswer}, onDropped);
}

void PlayerController::getFullReplayInfo(const std::string& replayID, const Handler<const Ref<ReplayData>&>& callback,
                                         const std::string& messageId)
{
    // A replay fetched before is answered inside this call, before it returns, and no request goes
    // out; messageId then stays unused.
    if (const auto known = _player.fullReplayById.find(replayID); known != _player.fullReplayById.end())
        return callback(known->second);

    Value params = Value::object({{"replayId", replayID}});
    if (!messageId.empty())
        params.set("messageId", messageId);
    const auto onAnswer = [this, replayID, callback](const Result& result) {
        // The replay is stored before the callback runs, so a callback that asks for the same id
        // again is served from the map.
        callback(_player.fullReplayById[replayID] = readReplay(result.data));
    };
    sendRequest("replay.get.full", params, {this, onAnswer});
}

void PlayerController::startGetReplayes()
{
    if (!sapi::BaseSAPI::socketsAvailable)
        return;
    // Ends any earlier round first, so that repeated calls leave one chain of polls. It has to
    // come before the lambda below, which captures the number that this call has just raised.
    stopGetReplayes();
    const auto onAnswer = [this, poll = _pollNumber](const Result& result) {
        if (!result.error) {
            _player.replaysTV.load(result.data);
            _player.replaysTV.checkNewReplays = true;
        }
        // An answer that was under way when polling stopped still updates the list but schedules
        // nothing: one that captured 4 finds 5 here. A failed answer skips the update above yet
        // still books the next round.
        if (poll == _pollNumber && sapi::BaseSAPI::socketsAvailable)
            _replayesTween = delayedCalls().create(ControlLibrary::instance()->replayTVRequestInterval,
                                                   {this, &PlayerController::startGetReplayes});
    };
    sapi::SAPIOptions options;
    options.passSAPIError = true;
    options.logContentIsReportable = false;
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("replay.get.topList"), {this, onAnswer}, options);
}

void PlayerController::stopGetReplayes()
{
    // Killing the delayed call stops only a round that is waiting; the new number stops one whose
    // request is already out.
    ++_pollNumber;
    delayedCalls().kill(_replayesTween);
}

void PlayerController::startReplayShareBlock()
{
    _unlockShareReplayTime = serverNow() + SHARE_REPLAY_TIMEOUT;
    onShareRepeatBlockChange.send();
    watchShareBlock();
}

void PlayerController::watchShareBlock()
{
    // Compares with a deadline instead of counting checks. For a block that ends at 6000, a check
    // at 5990 waits another second and one at 6000 sends the signal, the second after the one sent
    // at the start.
    if (_unlockShareReplayTime > serverNow())
        delayedCalls().create(SHARE_CHECK_SECONDS, {this, &PlayerController::watchShareBlock});
    else
        onShareRepeatBlockChange.send();
}

// The link code hands the account over to whoever types it in, so neither call that carries it writes log entries.

void PlayerController::generateAttachKey(const Handler<const std::string&>& callback)
{
    // Input is blocked as the lambda is built, before the request leaves. The release precedes the
    // callback, so whatever the callback opens does not start under this block.
    const auto onAnswer = [callback, block = blockInput("PC.generateAttachKey")](const Result& result) {
        block->release();
        callback(result.data.getString("code"));
    };
    // Never timed, as a call without options.
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("settings.generateLink", Value::object()), {this, onAnswer},
                              sapi::SAPIOptions{.writeToLog = false, .needCheckTimeout = false});
}

void PlayerController::sendAttachKey(const std::string& key, const Handler<bool, int>& callback)
{
    // passSAPIError below lets the refusals reach this handler. With false, the number gives the
    // reason: 0 for an unknown code, 1 for the device limit. Other errors are raised as fatal, and
    // the callback is not called.
    const auto onAnswer = [callback, block = blockInput("PC.sendAttachKey")](const Result& result) {
        block->release();
        if (!result.error)
            callback(true, 0);
        else if (result.error->type == "UserError.LinkNotFound")
            callback(false, 0);
        else if (result.error->type == "UserError.DeviceMaxCountLinked")
            callback(false, 1);
        else
            raiseFatalError("user send link ", *result.error);
    };
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("settings.link", Value::object({{"code", key}})), {this, onAnswer},
                              sapi::SAPIOptions{.passSAPIError = true, .writeToLog = false});
}

void PlayerController::setName(const std::string& name, const Handler<>& callback)
{
    // The cut text is both sent and stored, so the local name matches the request: of 20 Latin
    // letters the first 14 remain. The local name changes only once the answer is in.
    const std::string sent = utf8::cutToUtf16Units(name, MAX_NAME_LENGTH);
    const auto onAnswer = [this, sent, callback, block = blockInput("PC.setName")] {
        block->release();
        _player.nameData.setName(sent);
        callback();
    };
    sendRequest("settings.changeName", Value::object({{"name", sent}}), {this, onAnswer});
}

} // namespace mq::game
