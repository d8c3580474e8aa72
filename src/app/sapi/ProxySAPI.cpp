/*
 * Splits requests between the game server and the message proxy by the start of their method name.
 * Proxy requests are sent as one object over the client's socket, and no callback is kept for
 * them. Messages coming back go to the shared event receiver, except errors, which are thrown.
 */
#include "app/sapi/ProxySAPI.h"

#include "platform/net/TcpSocket.h"
#include "sapi/EventReceiverImplementation.h"
#include "sapi/proxy/Client.h"
#include "sapi/proxy/MessageProxySettings.h"
#include "util/IBaseCorePAPI.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

bool isForProxy(std::string_view method)
{
    return method.starts_with("world") || method.starts_with("dev");
}

} // namespace

void ProxySAPI::init()
{
    KvrSAPI::init();
    _client = create<sapi::Client>(AppSYS::corePAPI ? AppSYS::corePAPI->playerID() : std::string());
    // Both handlers are attached before the connection is started, so that its first event finds
    // them.
    _client->onConnect.addHandler({this, &ProxySAPI::onProxyConnected});
    _client->onMessageIn.addHandler({this, &ProxySAPI::onMessageIn});
    tryToConnect();
}

void ProxySAPI::tryToConnect()
{
    _client->socket->connect(sapi::MessageProxySettings::IP, sapi::MessageProxySettings::PORT);
}

void ProxySAPI::pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback,
                            const std::optional<sapi::SAPIOptions>& options)
{
    if (!isForProxy(request.method))
        return KvrSAPI::pushRequest(request, callback, options);
    // The socket itself is asked, because isConnected stays true after a connection is lost.
    if (!_client->socket->connected())
        throw Error("called pushRequest too early. Or server is offline");
    // A copy, since values share their content and the request is the caller's.
    Value params = request.params().isObject() ? request.params().clone() : Value::object();
    // Method and parameters share one object, so a parameter that is itself called "method" is
    // overwritten.
    params.set("method", request.method);
    _client->sendMessage(params);
    logger().logSAPI("Sent " + request.method, LoggerContentType::OBJECT_LAZYPACKING, params);
}

void ProxySAPI::onProxyConnected()
{
    logger().logSAPI("Proxy SAPI connected");
    isConnected = true;
}

void ProxySAPI::onMessageIn(sapi::Client&, const Value& message)
{
    const std::string event = message["event"].toString();
    logger().logSAPI("Received " + event, LoggerContentType::OBJECT_LAZYPACKING, message);
    // The throw comes out of the message handler, and the event receiver does not see the error.
    if (event == "error")
        throw Error(message["response"]["message"].toString());
    sapi::EventReceiverImplementation::instance->recieveEvent(message);
}

} // namespace mq::app
