/*
 * Fetches the launch parameters through SAPIStartVarsLoader and leaves storing and fallback to the
 * cached file base class. What is written to the cache differs from what the caller gets by one
 * mark.
 */
#include "app/sapi/StartVarsFile.h"

#include "app/sapi/SAPIStartVarsLoader.h"
#include "root/LaunchConfig.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "util/ObjUtil.h"

namespace mq::app {

StartVarsFile::StartVarsFile(std::string playerId, std::string pidArgName, std::string extraParams)
    : CachedJsonFile(!LaunchConfig::instance().noEncrypt, "requests/"), _playerId(std::move(playerId)),
      _pidArgName(std::move(pidArgName)), _extraParams(std::move(extraParams))
{
}

void StartVarsFile::aquireFromOutside(const std::string&, const ContentHandler& callback)
{
    const auto onLoaded = [callback](const Value& vars, const std::string& error) {
        startVarsRequest = SAPIStartVarsLoader::lastRequest;
        if (!error.empty())
            rootLog(error);
        // Called after a failure too: the absent value is what lets the base class turn to the
        // cached copy.
        callback({vars});
    };
    SAPIStartVarsLoader::load(unowned(onLoaded), RootSYS::projectName, RootSYS::platformCode, _pidArgName, _playerId,
                              _extraParams);
}

Bytes StartVarsFile::contentToByteArray(const CachedContent& content) const
{
    // The mark goes on a copy, since the original is the caller's fresh result and must not claim
    // to be cached. Reading the stored bytes back later yields parameters with "isCached" set.
    Value copy = ObjUtil::createObjectCopy(content.data);
    copy.set("isCached", true);
    return CachedJsonFile::contentToByteArray({copy});
}

void StartVarsFile::onFileLoadError(const std::string&, const std::string& error)
{
    rootLog("Some error loading flashvars: " + error);
}

void StartVarsFile::onFailedToGetResource(const std::string&)
{
    rootLog("Failed to get flashvars.");
}

} // namespace mq::app
