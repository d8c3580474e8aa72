/*
 * Listens as a second web host in front of the local server and records each request before
 * looking for a fault. A request that is not broken is raised again on the server's own web event,
 * so the server's handlers answer it through the responder they are given. The LocalServer must
 * exist first, as it writes its own address to the same setting.
 */
#include "tests/support/server/FaultyWebHost.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"

#include <fmt/format.h>

namespace mq::test {

// Port 0 lets the system choose, and webPort() then tells the choice.
FaultyWebHost::FaultyWebHost(const LocalServer& local)
    : _local(local), _network(local->options.listenAddress, 0, 0, local->certificate, local->options.frameTimeOut)
{
    _network.onWebRequest.addHandler({this, &FaultyWebHost::handle});
    runtime::onPhase(runtime::Phase::Io).addHandler({this, [this] { _network.poll(); }});
    runtime::settings().webHost = fmt::format("{}:{}", local->options.hostName, _network.webPort());
}

void FaultyWebHost::breakRequests(std::string_view pathPart, WebFault fault, int times)
{
    _faults.insert_or_assign(std::string(pathPart), Fault{fault, times});
}

int FaultyWebHost::requests(std::string_view pathPart) const
{
    // Counts broken requests as well.
    return static_cast<int>(std::ranges::count_if(
        _targets, [pathPart](const std::string& target) { return target.find(pathPart) != std::string::npos; }));
}

void FaultyWebHost::handle(const server::WebRequest& request, const server::WebResponder& responder)
{
    _targets.push_back(request.target);
    // Faults are tried in the order of their path parts, and the first match with times left is
    // the only one used up.
    for (auto& [part, fault] : _faults) {
        if (request.target.find(part) == std::string::npos || fault.timesLeft == 0)
            continue;
        if (fault.timesLeft > 0)
            --fault.timesLeft;
        // A responder that nobody holds any more ends its connection unanswered.
        if (fault.kind == WebFault::Silent)
            _owed.push_back(responder);
        return;
    }
    if (request.target.find(PARAMETER_PAGE) == std::string::npos)
        return _local->network.onWebRequest.send(request, responder);
    // The responder is captured by copy, so the reply may come after this method has returned.
    _local->network.onWebRequest.send(
        request, {this, [this, responder](server::WebReply& reply) { passParameters(reply, responder); }});
}

void FaultyWebHost::passParameters(server::WebReply& reply, const server::WebResponder& responder) const
{
    // The path is part of the search, so other mentions of the host in the page stay as they are.
    const std::string served = _local->webHost() + std::string(ASSETS);
    const std::string relayed = fmt::format("{}:{}{}", _local->options.hostName, _network.webPort(), ASSETS);
    for (std::size_t at = reply.body.find(served); at != std::string::npos; at = reply.body.find(served, at))
        reply.body.replace(at, served.size(), relayed);
    responder(reply);
}

} // namespace mq::test
