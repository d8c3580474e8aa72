#pragma once

#include "sapi/SAPIRequest.h"
#include "sapi/SAPIResult.h"

namespace mq::game {

/// Something besides the server that answers a "lib" request.
class ILibrarySource {
public:
    virtual ~ILibrarySource() = default;

    virtual void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback) = 0;
};

} // namespace mq::game
