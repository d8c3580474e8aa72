#pragma once

#include "util/content/cache/CachedFile.h"

namespace mq::app {

/// The launch parameters of a player: from the web service, or else the cached copy, which has "isCached" set.
class StartVarsFile final : public CachedJsonFile {
public:
    /// The address of the last parameter request that has ended.
    static inline std::string startVarsRequest;

    /// `pidArgName` is the query's key for the player id; `extraParams` is appended to the query as it is.
    StartVarsFile(std::string playerId, std::string pidArgName, std::string extraParams = {});

    void getContent(const ContentResultHandler& callback) { CachedFile::getContent("flashvars", callback); }

private:
    void aquireFromOutside(const std::string& url, const ContentHandler& callback) override;
    Bytes contentToByteArray(const CachedContent& content) const override;
    void onFileLoadError(const std::string& where, const std::string& error) override;
    void onFailedToGetResource(const std::string& url) override;

    std::string _playerId;
    std::string _pidArgName;
    std::string _extraParams;
};

} // namespace mq::app
