#pragma once

#include "tests/support/LoopbackPeer.h"
#include "tests/support/server/LocalServer.h"

#include <map>
#include <string>

namespace mq::test {

/// What the relay does to an answer it is told to break.
enum class AnswerFault {
    /// Cuts the connection instead of passing the answer on.
    Reset,
    /// Passes the header and half the payload, then cuts the connection.
    Truncate,
    /// Passes a frame of length 0 instead.
    Empty,
    /// Passes a payload that is no deflate stream, nor anything else the game can read.
    NotDeflate,
    /// Passes a deflate stream of bytes that begin like an AMF3 object and go on as garbage.
    GarbageAmf,
    /// Keeps the answer, and the connection open.
    Stall,
    /// Passes a "redirect" to `FaultRelay::redirectPid` on the server's own host instead.
    Redirect,
};

/// Stands between the game's socket and the local server's, on the same frames and virtual clock, and breaks the
/// answers to the requests that it is told to break. Pushed events pass untouched. "ping" names both the session's
/// opening and the call of that name.
///
///     FaultRelay relay(local);          // the game started after this connects through it
///     relay.breakAnswers("authorize", AnswerFault::Truncate);
///     relay.breakAnswers("lib", AnswerFault::Reset, FaultRelay::ALWAYS);
///
/// While the server is stopped, the relay accepts and cuts each connection at once.
class FaultRelay : public Object {
public:
    static constexpr int ALWAYS = -1;

    /// Points the runtime's socket port at the relay.
    explicit FaultRelay(const LocalServer& local);
    ~FaultRelay() override;
    FaultRelay(const FaultRelay&) = delete;
    FaultRelay& operator=(const FaultRelay&) = delete;

    /// After `skip` answers to the method that pass untouched, the next `times` suffer the fault; ALWAYS breaks every
    /// one until mend().
    void breakAnswers(const std::string& method, AnswerFault fault, int times = 1, int skip = 0);
    /// Answers pass untouched again.
    void mend() { _faults.clear(); }

    /// How many calls of the method the game sent through the relay, and how many of their answers it broke.
    int requests(const std::string& method) const { return countOf(_requests, method); }
    int broken(const std::string& method) const { return countOf(_broken, method); }
    /// Connections that the game has opened to the relay.
    int connections() const { return _tcp.connectionsAccepted(); }

    /// The process id that a redirect names.
    std::string redirectPid = "relay-redirect";
    /// The host that a redirect names; empty for the server's own.
    std::string redirectHost;

private:
    struct Fault {
        AnswerFault kind;
        int timesLeft;
        int skipsLeft;
    };
    struct Link {
        int upstream = -1;
        std::string fromServer;
        /// The method of each request id that is waiting for its answer.
        std::map<int, std::string> waiting;
        /// The session's opening "ping" has no id: the first answer on the connection is its.
        bool isOpening = false;
    };

    static int countOf(const std::map<std::string, int>& counts, const std::string& method);

    /// -1 while the server is stopped.
    int serverPort() const;
    void onClientData(int connection, std::string& received);
    void poll();
    void readServer(int connection, Link& link);
    /// False when the fault has cut the connection.
    bool passAnswer(int connection, Link& link, std::string_view frame);
    void cut(int connection, Link& link);

    const LocalServer& _local;
    LoopbackPeer _tcp;
    std::map<int, Link> _links;
    std::map<std::string, Fault> _faults;
    std::map<std::string, int> _requests;
    std::map<std::string, int> _broken;
};

} // namespace mq::test
