#pragma once

#include "localserver/net/Network.h"
#include "platform/core/Value.h"

namespace mq::server {

class Server;

/// The HTTPS addresses: id generator, parameter page, assets, uploads, and the calls that do not use the socket.
class WebService : public Object {
public:
    explicit WebService(Server& server);

private:
    void handle(const WebRequest& request, const WebResponder& respond);
    WebReply get(const std::string& path, const Value& query) const;
    Value generateId() const;
    Value launchParameters(const std::string& deviceId) const;
    WebReply readAsset(std::string_view name) const;
    Value storeUpload(const WebRequest& request) const;

    Server& _server;
};

} // namespace mq::server
