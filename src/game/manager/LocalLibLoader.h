#pragma once

#include "game/manager/ILibrarySource.h"

namespace mq::game {

/// Answers a "lib" request from the files `baseUrl`/lib/KEY. A file that cannot be read is logged and left out.
class LocalLibLoader final : public Object, public ILibrarySource {
public:
    explicit LocalLibLoader(std::string folder) : baseUrl(std::move(folder)) {}

    void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback) override;

    /// A relative folder lies in the application's own.
    std::string baseUrl;
};

} // namespace mq::game
