#pragma once

#include "game/data/Uid.h"
#include "platform/core/Handler.h"
#include "util/DataProxy.h"

namespace mq::game {

/// Who somebody is on the platform.
struct PlatformProfile {
    std::string platformName() const { return platformFirstName + " " + platformLastName; }

    std::string pid;
    std::string platformFirstName;
    std::string platformLastName;
    std::optional<SexType> platformSex;
    bool isAppUser = false;
};

/// Who somebody is in the game.
class Contact {
public:
    /// The game name, or the platform's while there is none.
    std::string name() const { return _gameName.empty() ? profile.platformName() : _gameName; }
    const std::string& gameName() const { return _gameName; }
    const std::string& gameAvatar() const { return _gameAvatar; }
    const std::string& pid() const { return profile.pid; }
    Uid uid() const { return _uid; }
    std::optional<SexType> sex() const { return _sex; }

    PlatformProfile profile;

protected:
    std::string _gameName;
    std::string _gameAvatar;
    std::optional<SexType> _sex;
    Uid _uid = 0;
};

/// The names of the changes that the player's contact can report.
struct PlayerEvent {
    static constexpr const char* NAME_CHANGE = "nameChange";
};

/// The local player's own contact.
class PlayerContact : public Contact {
public:
    void loadFromSAPI(const DataProxy& user);

    /// The login's administrator mark, which a server API in offline mode cannot vouch for.
    bool isAdmin() const;
    void setName(std::string name) { _gameName = std::move(name); }
    /// Reports `PlayerEvent::NAME_CHANGE` unless the name stays the same. An empty name throws.
    void changeName(const std::string& name, const Handler<const std::string&>& notify);

private:
    bool _isAdmin = false;
};

} // namespace mq::game
