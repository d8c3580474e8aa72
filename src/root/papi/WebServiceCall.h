#pragma once

#include "platform/net/HttpLoader.h"

namespace mq::app {

/// A GET of one of the web service's pages. A host that accepts the connection and never answers would keep the
/// logo up for ever, so a call without an answer after WEB_SERVICE_TIMEOUT of the runtime's clock is abandoned and
/// ends with the error "Web service request timed out".
constexpr int WEB_SERVICE_TIMEOUT = 6000;

void callWebService(const std::string& url, const Handler<const net::HttpResponse&>& onDone);

} // namespace mq::app
