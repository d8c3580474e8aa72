#pragma once

#include "game/papi/AvatarInfo.h"
#include "platform/core/Bytes.h"
#include "platform/core/Handler.h"
#include "platform/core/Value.h"
#include "util/SexType.h"

#include <optional>

namespace mq::game {

/// What the platform offers the game beyond the application frame (`GameSYS::papi`). This base offers nothing.
class GamePAPI : public Object {
public:
    /// Names are paths below the documents folder.
    virtual void saveFile(ByteView /*data*/, const std::string& /*name*/) {}
    virtual std::optional<Bytes> readFile(const std::string& /*name*/) { return {}; }
    virtual void deleteFile(const std::string& /*name*/) {}
    virtual bool fileExists(const std::string& /*name*/) { return false; }
    virtual void exit() {}

    // The hooks of a social network. Users are its own records.
    virtual std::optional<std::string> code() const { return {}; }
    virtual void initialize() {}
    virtual bool isPlatformAvailable() const { return true; }
    virtual void getAllFriendDatas(bool, const Handler<const Value&>&) {}
    virtual std::optional<std::string> extractUserPID(const Value&) const { return {}; }
    virtual std::optional<std::string> extractUserFirstName(const Value&) const { return {}; }
    virtual std::optional<std::string> extractUserLastName(const Value&) const { return {}; }
    virtual std::optional<SexType> extractUserSex(const Value&) const { return {}; }
    virtual bool extractUserOnline(const Value&) const { return false; }
    virtual int extractUserLastSeen(const Value&) const { return 0; }
    virtual Ref<AvatarInfo> extractUserAvatarInfo(const Value&) const { return nullptr; }
    virtual bool extractUserBirthdayFlag(const Value&, int, int) const { return false; }
    virtual bool extractUserIsDeactivated(const Value&) const { return false; }
    virtual void getPlayerAvatarInfo(const Handler<const Ref<AvatarInfo>&>&) {}
    virtual bool testAvatarURLIsDefault(const std::string&) const { return false; }
    virtual bool bookmarkSupported() const { return false; }
    virtual bool testAppIsBookmarked() const { return false; }
    virtual void showBookmarkBox(const Handler<>&) {}
    virtual void logReferrerStartGame() {}
    virtual void setAutoDenyEnabled(bool) {}
};

} // namespace mq::game
