/*
 * Finds or creates the player's identity, then asks the server for the launch parameters in its
 * name. `getStartVars` chooses by storage permission and id file between using the stored
 * identity, generating one and asking for permission. All paths meet in `onGotID`, and
 * `onGotStartVars` delivers the result to the callback kept at the start. Failures on the way are
 * thrown, not passed to that callback.
 */
#include "root/papi/atMobile/AndRootPAPI.h"

#include "app/sapi/StartVarsFile.h"
#include "platform/codec/Url.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Permission.h"
#include "root/LaunchConfig.h"
#include "root/Project.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "root/papi/atMobile/AndCorePAPI.h"
#include "util/ExternalData.h"

#include <fmt/format.h>

#include <ctime>

namespace mq::app {

namespace {

using storage::PermissionStatus;

constexpr RootSkin SKIN{.fgColor = 0x68FF53, .bgColor = 0xEAFFEF};
constexpr const char* USER_STORE = "userData";
constexpr const char* LAST_REQUEST_KEY = "lastPermissionRequest";

int localWeekday(std::int64_t stamp)
{
    // Stamps are in milliseconds, `time_t` in seconds. The result runs from 0 for Sunday to 6 for
    // Saturday, or is -1 if the conversion fails.
    const std::time_t seconds = stamp / 1000;
    std::tm date{};
    return localtime_r(&seconds, &date) ? date.tm_wday : -1;
}

/// Whether a refusal may stand without asking again. Only the day of the week counts, not the date.
bool canSendPermission()
{
    const Value last = storage::LocalStore(USER_STORE).get(LAST_REQUEST_KEY);
    // True means "do not ask now". After a request on Tuesday, a launch later that day goes on
    // with the stored id, and one on Wednesday asks again. With no request on record it is true as
    // well.
    return !last.isNumber() || localWeekday(trunc64(last.toNumber())) == localWeekday(runtime::wallTime());
}

} // namespace

AndRootPAPI::AndRootPAPI() : BaseIFrameRootPAPI(Dev::code, SKIN) {}

void AndRootPAPI::getStartVars(const StartVarsHandler& resultCallback)
{
    // Kept in a member because the answer comes after several asynchronous steps.
    _resultCallback = resultCallback;
    const PermissionStatus permission = storage::permissionStatus();
    // Read whatever the permission is, since a stored identity may be usable even after a refusal.
    const std::optional<PlayerIdentity> stored = IdFile::read();

    if (permission == PermissionStatus::Granted) {
        rootLog("permission GRANTED");
        rootLog(stored ? "has file data" : "without data");
        return stored ? onGotID(*stored) : generateNewIdentity();
    }
    if (permission == PermissionStatus::Denied) {
        rootLog("permission DENIED");
        // Without a stored identity a refusal does not stand, and permission is requested again.
        if (stored && canSendPermission()) {
            rootLog("has file data && not long ago requested");
            return onGotID(*stored);
        }
        rootLog("long ago requested");
    } else {
        rootLog("permission UNKNOWN");
    }
    // Reached with an unknown permission too, even when an identity is stored.
    tryRequestPermissions();
}

void AndRootPAPI::tryRequestPermissions()
{
    rootLog("Request permission");
    // Recorded before the question appears, so the day counts even if no answer ever comes.
    storage::LocalStore(USER_STORE).set(LAST_REQUEST_KEY, runtime::wallTime());
    storage::requestPermission({this, [this](PermissionStatus answer) {
                                    rootLog(fmt::format("Request permission result {}", storage::nameOf(answer)));
                                    // The answer itself is just logged. What decides is whether
                                    // the id file can be read now, so a player who refuses and has
                                    // no file still gets a new identity.
                                    onPermissionAnswered();
                                }});
}

void AndRootPAPI::onPermissionAnswered()
{
    // The answer may have brought the file within reach.
    const std::optional<PlayerIdentity> stored = IdFile::read();
    rootLog(stored ? "after permissions has fileData" : "after permissions not fileData");
    if (stored)
        onGotID(*stored);
    else
        generateNewIdentity();
}

void AndRootPAPI::generateNewIdentity()
{
    // A new id would be written over the only key to somebody's account.
    if (ExternalData::fileExists(IdFile::PATH))
        throw Error(fmt::format("The id file {} cannot be read.", IdFile::PATH));

    const std::string url = fmt::format("https://{}/{}-{}/pid.generate", runtime::settings().webHost,
                                        RootSYS::projectName, RootSYS::platformCode);
    generateIdentity(url, {this, [this](const PlayerIdentity& identity) {
                               // Stored before its first use, so that the next launch finds the
                               // same player.
                               IdFile::write(identity);
                               onGotID(identity);
                           }});
}

void AndRootPAPI::onGotID(const PlayerIdentity& identity)
{
    AndCorePAPI::instance()->onGotPlayerId(identity.pid);
    const std::string target = LaunchConfig::instance().target.value_or("");
    // A target of "qa" adds "&meta=try.qa"; an unset or empty one adds nothing.
    const std::string extraQuery = target.empty() ? "" : "&meta=try." + codec::urlEncode(target);
    // Carries the signature along with the request, as it belongs to the identity and is put into
    // the answer afterwards.
    const auto onResult = [this, identity](const ContentResult& result) { onGotStartVars(result, identity.pidsig); };
    create<StartVarsFile>(identity.pid, "viewer_id", extraQuery)->getContent({this, onResult});
}

void AndRootPAPI::onGotStartVars(const ContentResult& result, const std::string& pidsig)
{
    // The game cannot be played without its server, so a cached copy is as good as none.
    if (result.method != CachedFile::METHOD_SERVER)
        throw Error("Server is offline. Flashvars request failed.");

    const Value& vars = result.content.data;
    // Only `vars` is handed on, so the two additions rely on `authvars` sharing its object with
    // it. `RootSYS::localeName` looks for the locale under this same path.
    Value authvars = vars["game"]["authvars"];
    authvars.set("locale", AndCorePAPI::instance()->locale());
    authvars.set("pidsig", pidsig);
    _resultCallback(vars, std::nullopt);
}

} // namespace mq::app
