#pragma once

#include "sapi/SAPIResult.h"
#include "util/content/cache/CachedFile.h"

namespace mq::app {

/// The libraries of one request: each from the server's answer, or else from its cached copy.
class LibraryFile final : public CachedJsonFile {
public:
    /// The filter's keys name the libraries.
    LibraryFile(Value filter, std::string localeName);

    /// Calls back once, with an object of the libraries by name; one that could not be had is null in it.
    void getLibContent(const sapi::SAPIResult& serverResult, const ContentResultHandler& callback);

private:
    void aquireFromOutside(const std::string& url, const ContentHandler& callback) override;
    void onFileLoadError(const std::string& where, const std::string& error) override;
    void onFailedToGetResource(const std::string& url) override;

    void onLibrary(const ContentResult& result);
    void answerIfComplete();

    Value _filter;
    Value _serverCopies;
    ContentResultHandler _callback;
    Value _joined = Value::object();
    bool _usedServer = false;
    bool _usedCache = false;
};

} // namespace mq::app
