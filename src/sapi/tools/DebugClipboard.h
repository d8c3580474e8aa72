#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Handler.h"

#include <string>

namespace mq::net {
struct HttpResponse;
}

namespace mq::sapi {

/// Uploads logs, battle states and sync reports to the server's storage, for developers to collect. Callbacks get
/// whether the file was stored. An upload keeps the clipboard alive.
class DebugClipboard final : public Object {
public:
    void sendText(std::string_view text, std::string fileName = "myFileName", const Handler<bool>& callback = {});
    void sendBinary(Bytes data, std::string fileName = "myFileName", std::string extension = "zip",
                    const Handler<bool>& callback = {});

private:
    struct Upload;

    void post(const Ref<Upload>& upload);
    void onResponse(const Ref<Upload>& upload, const net::HttpResponse& response);
    void followRedirect(const Ref<Upload>& upload);

    int _redirectsInARow = 0;
};

} // namespace mq::sapi
