/*
 * Joins the libraries that a request's filter names into one object. The server's answer is kept
 * first, then each name goes through the base class's getContent(), which asks aquireFromOutside()
 * for the server's copy. Each result lands in onLibrary(), and the last one triggers the callback.
 */
#include "app/sapi/LibraryFile.h"

#include "root/LaunchConfig.h"
#include "util/log/ILogger.h"

namespace mq::app {

LibraryFile::LibraryFile(Value filter, std::string localeName)
    : CachedJsonFile(!LaunchConfig::instance().noEncrypt, "lib/"), _filter(filter.clone())
{
    locale = std::move(localeName);
}

void LibraryFile::getLibContent(const sapi::SAPIResult& serverResult, const ContentResultHandler& callback)
{
    _serverCopies = serverResult.data.value();
    _callback = callback;
    // With an empty filter no library result will ever come, so this call is what answers.
    answerIfComplete();
    for (const auto& [name, parts] : _filter.members())
        getContent(name, {this, &LibraryFile::onLibrary});
}

void LibraryFile::onLibrary(const ContentResult& result)
{
    _usedServer |= result.method == METHOD_SERVER;
    _usedCache |= result.method == METHOD_CACHE;
    // A library that could not be had is entered as null, so that it still counts towards
    // completion.
    _joined.set(result.url, result.content ? result.content.data : nullptr);
    answerIfComplete();
}

void LibraryFile::answerIfComplete()
{
    if (_joined.size() < _filter.size())
        return;
    // One library from each source gives METHOD_MIXED; when nothing came from the server, even if
    // every library failed, METHOD_CACHE is reported.
    const std::string_view method = !_usedServer ? METHOD_CACHE : _usedCache ? METHOD_MIXED : METHOD_SERVER;
    _callback({{_joined}, method});
}

void LibraryFile::aquireFromOutside(const std::string& url, const ContentHandler& callback)
{
    callback({_serverCopies[url]});
}

void LibraryFile::onFileLoadError(const std::string& where, const std::string& error)
{
    logger().logError("Some error loading lib " + where, error);
}

void LibraryFile::onFailedToGetResource(const std::string& url)
{
    logger().logError("Failure to get lib " + url);
}

} // namespace mq::app
