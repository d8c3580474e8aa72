/*
 * Fills the local player's contact from the login's user record and guards changes of the game
 * name. Platform details go into `profile`, while the game's own name, avatar, sex and uid stay in
 * separate fields.
 */
#include "game/data/Contact.h"

#include "game/data/Server.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "root/RootSYS.h"

namespace mq::game {

void PlayerContact::loadFromSAPI(const DataProxy& user)
{
    const std::string platformId = user.getString("platformId");
    const DataProxy platform = user.getChild("platform");
    profile = {.pid = platformId,
               .platformFirstName = platform.getString("firstName", true),
               .platformLastName = platform.getString("lastName", true),
               .platformSex = platform.getSex("sex", true),
               .isAppUser = platform.getBool("isAppUser", true)};
    _gameName = user.getString("game.name", true);
    _gameAvatar = user.getString("gameAvatar", true);
    _sex = user.getSex("sex", true);
    _isAdmin = user.getString("type") == "admin";
    _uid = trunc64(user.getNumber("game._id"));
}

bool PlayerContact::isAdmin() const
{
    // The server API is asked only if the login carried the mark. Offline, the mark counts only in
    // local mode.
    return _isAdmin && (!AppSYS::sapi->isOffline() || RootSYS::localMode);
}

void PlayerContact::changeName(const std::string& name, const Handler<const std::string&>& notify)
{
    // Tested before the empty check, so an empty name for a player who has none returns quietly
    // instead of throwing.
    if (name == _gameName)
        return;
    if (name.empty())
        throw Error("Illegal operation");
    _gameName = name;
    // Sent after the change, so the handler already reads the new name.
    notify(PlayerEvent::NAME_CHANGE);
}

} // namespace mq::game
