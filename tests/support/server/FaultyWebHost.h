#pragma once

#include "localserver/net/Network.h"
#include "tests/support/server/LocalServer.h"

#include <map>
#include <string>

namespace mq::test {

/// What the web host does to a request it is told to break.
enum class WebFault {
    /// Drops the connection without an answer.
    Reset,
    /// Keeps the connection open and never answers.
    Silent,
};

/// The web service's host as the game sees it, for the id generator, the parameter page and the assets (the parameters
/// that it passes on name it as their static host): it hands every request to the local server's own web service,
/// except those that it is told to break.
///
///     FaultyWebHost web(local);        // the game started after this asks it for its id and parameters
///     web.breakRequests(FaultyWebHost::PARAMETER_PAGE, WebFault::Silent, FaultyWebHost::ALWAYS);
class FaultyWebHost : public Object {
public:
    static constexpr int ALWAYS = -1;
    /// Parts of the paths by which the requests are told apart.
    static constexpr std::string_view ID_GENERATOR = "/pid.generate";
    static constexpr std::string_view PARAMETER_PAGE = "/canvas/";
    static constexpr std::string_view ASSETS = "/static/";

    /// Points the runtime's web host at itself.
    explicit FaultyWebHost(const LocalServer& local);

    /// The next `times` requests whose path holds `pathPart` (ALWAYS: every one) suffer the fault.
    void breakRequests(std::string_view pathPart, WebFault fault, int times = 1);
    /// How many requests whose path holds the part have come.
    int requests(std::string_view pathPart) const;

private:
    struct Fault {
        WebFault kind;
        int timesLeft;
    };

    void handle(const server::WebRequest& request, const server::WebResponder& responder);
    /// The parameters with the assets' host replaced by this one.
    void passParameters(server::WebReply& reply, const server::WebResponder& responder) const;

    const LocalServer& _local;
    server::Network _network;
    std::map<std::string, Fault, std::less<>> _faults;
    std::vector<std::string> _targets;
    /// The answers that a silent host owes, which keep their connections open.
    std::vector<server::WebResponder> _owed;
};

} // namespace mq::test
