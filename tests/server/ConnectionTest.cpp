#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "tests/support/Paths.h"
#include "tests/support/server/ProtocolClient.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mq::test {

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t SECOND = 1000;

constexpr int SLOW_REQUEST = 1000;

std::string frameOf(const Value& message)
{
    const std::string payload = toJson(message);
    std::string frame = "\x02\x1D";
    for (const int shift : {24, 16, 8, 0})
        frame += static_cast<char>(payload.size() >> shift);
    return frame + payload;
}

void connectTo(net::TcpSocket& socket, int port)
{
    socket.connect("127.0.0.1", port);
    waitUntil([&] { return socket.connected(); });
}

} // namespace

TEST(Connections, PeersThatGetNowhereAreCutAndPlayersStay)
{
    using namespace std::literals;
    LocalServer local;
    ProtocolClient player(local.seed());
    player.logIn();
    // It is answered, but never logs in.
    ProtocolClient stranger(local.newDevice());
    stranger.call("lib", parseJson(R"({"filter": {"level": {}}})"));

    net::TcpSocket silent;
    net::TcpSocket inTheHeader;
    net::TcpSocket inThePayload;
    net::TcpSocket beforeTheHandshake;
    for (net::TcpSocket* socket : {&silent, &inTheHeader, &inThePayload})
        connectTo(*socket, local->network.socketPort());
    connectTo(beforeTheHandshake, local->network.webPort());
    inTheHeader.write(asBytes("\x02\x1D\0\0"sv));
    inThePayload.write(asBytes("\x02\x1D\0\0\0\x0A{\"ap"sv));
    // A frame that comes slowly, but whole within the time, is answered.
    const std::string slow =
        frameOf(Value::object({{"format", Value::object({{"serialize", "amf"}, {"compress", "deflateRaw"}})},
                               {"authvars", player.authvars},
                               {"api", "alive"},
                               {"requestId", SLOW_REQUEST}}));
    player.socket.write(asBytes(std::string_view(slow).substr(0, slow.size() / 2)));
    runtime::runFor(20 * SECOND);
    player.socket.write(asBytes(std::string_view(slow).substr(slow.size() / 2)));
    EXPECT_FALSE(player.awaitAnswer(SLOW_REQUEST).has("error"));

    runtime::runFor(9 * SECOND);
    for (const net::TcpSocket* socket : {&silent, &inTheHeader, &inThePayload, &beforeTheHandshake})
        EXPECT_TRUE(socket->connected());

    runtime::runFor(2 * SECOND);
    EXPECT_FALSE(inTheHeader.connected());
    EXPECT_FALSE(inThePayload.connected());
    EXPECT_FALSE(beforeTheHandshake.connected());
    EXPECT_TRUE(silent.connected());
    EXPECT_TRUE(stranger.socket.connected());

    runtime::runFor(30 * SECOND);
    EXPECT_FALSE(silent.connected());
    EXPECT_FALSE(stranger.socket.connected());
    EXPECT_TRUE(player.socket.connected());
    EXPECT_EQ(player.refusal("alive"), "");
}

namespace {

/// A connection to the socket port that blocks, for a server in another process on the real clock.
class BlockingPeer {
public:
    explicit BlockingPeer(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Error("Cannot connect to the server");
    }
    ~BlockingPeer() { ::close(_socket); }
    BlockingPeer(const BlockingPeer&) = delete;
    BlockingPeer& operator=(const BlockingPeer&) = delete;

    /// Whether an answer to a "ping" came in that time. Any answer will do, a refusal too: it was read and answered.
    bool isAnswered(std::chrono::milliseconds limit)
    {
        const std::string frame =
            frameOf(parseJson(R"({"format": {"serialize": "json"}, "api": "ping", "requestId": 1})"));
        if (::send(_socket, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size()))
            return false;
        const auto end = std::chrono::steady_clock::now() + limit;
        std::string received;
        while (received.find("requestId") == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd wanted{.fd = _socket, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || ::poll(&wanted, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char chunk[4096];
            const ssize_t count = ::recv(_socket, chunk, sizeof chunk, 0);
            if (count <= 0)
                return false;
            received.append(chunk, static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _socket;
};

/// The server's own program, with few descriptors and that frame time-out, until the end of the test.
class ServerProcess {
public:
    ServerProcess(rlim_t descriptors, std::chrono::milliseconds frameTimeOut)
        : _state(makeTemporaryFolder("moonquarry-server-"))
    {
        const std::string program = (runtime::executableFolder() / "moonquarry-server").string();
        const std::string state = _state.string();
        const std::string log = (_state / "server.log").string();
        const std::string timeOut = std::to_string(frameTimeOut.count());
        _pid = fork();
        if (_pid == 0) {
            const rlimit limit{.rlim_cur = descriptors, .rlim_max = descriptors};
            const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || output < 0 || dup2(output, 1) < 0 || dup2(output, 2) < 0)
                _exit(127);
            // Exhibitions would keep a core busy for seconds after the start, all of which the test would wait out.
            execl(program.c_str(), program.c_str(), "--state", state.c_str(), "--seed", "1", "--frame-time-out",
                  timeOut.c_str(), "--no-exhibitions", nullptr);
            _exit(127);
        }
        // The sanitized server takes its time to read the content.
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (!std::filesystem::exists(_state / "game-flags")) {
            if (std::chrono::steady_clock::now() > end || waitpid(_pid, nullptr, WNOHANG) != 0)
                throw Error("The server did not start: " + readFile(log));
            std::this_thread::sleep_for(50ms);
        }
        std::ifstream flags(_state / "game-flags");
        for (std::string line; std::getline(flags, line);) {
            if (line.starts_with("--socket-port="))
                socketPort = std::stoi(line.substr(line.find('=') + 1));
        }
    }
    ~ServerProcess()
    {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(_state, ignored);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Shares of a stretch of real time, added up over its threads.
    struct Shares {
        /// On a CPU. It falls with the share of a core that a busy machine grants.
        double running = 0;
        /// On a CPU or waiting on a run queue for one. A process that spins is runnable nearly all the time however
        /// busy the machine is, while one that waits on its sockets is not.
        double runnable = 0;
    };

    Shares sharesOver(std::chrono::milliseconds during) const
    {
        const Times before = times();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(during);
        const Times after = times();
        const auto elapsed = static_cast<double>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
        return {.running = static_cast<double>(after.running - before.running) / elapsed,
                .runnable =
                    static_cast<double>(after.running + after.waiting - before.running - before.waiting) / elapsed};
    }

    /// Until it spent a whole second nearly without a CPU: whatever a new server still does after it has written
    /// its flags would be taken for the behaviour under test.
    void awaitQuiet(std::chrono::seconds limit) const
    {
        constexpr double QUIET = 0.1;
        const auto end = std::chrono::steady_clock::now() + limit;
        for (double share = sharesOver(1s).running; share >= QUIET; share = sharesOver(1s).running) {
            if (std::chrono::steady_clock::now() > end)
                throw Error("The server did not settle: on a CPU " + std::to_string(share) + " of the time");
        }
    }

    int socketPort = 0;

private:
    /// Nanoseconds.
    struct Times {
        std::int64_t running = 0;
        std::int64_t waiting = 0;
    };

    /// Of every thread, whose schedstat starts with the time on a CPU and the time runnable on a run queue.
    Times times() const
    {
        Times total;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(_pid) + "/task")) {
            std::ifstream stats(thread.path() / "schedstat");
            Times own;
            // A thread that ended since the folder was listed has nothing left to read.
            if (stats >> own.running >> own.waiting) {
                total.running += own.running;
                total.waiting += own.waiting;
            }
        }
        return total;
    }

    std::filesystem::path _state;
    pid_t _pid = -1;
};

} // namespace

TEST(Connections, AServerOutOfDescriptorsGoesOnServingAndRecovers)
{
    constexpr rlim_t DESCRIPTORS = 256;
    constexpr int STALLED = 400;
    // Long enough for the checks below to be made while the stalled ones still hold every descriptor, a few seconds
    // after their bytes, and short enough not to keep the test waiting for the usual half minute.
    constexpr auto FRAME_TIME_OUT = 8s;
    ServerProcess server(DESCRIPTORS, FRAME_TIME_OUT);
    server.awaitQuiet(60s);
    BlockingPeer player(server.socketPort);
    ASSERT_TRUE(player.isAnswered(10s));

    // Each sends three bytes of a header, and nothing more; those the server cannot take wait in its backlog.
    std::vector<int> stalled;
    for (int i = 0; i < STALLED; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(server.socketPort)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        stalled.push_back(socket);
    }
    std::this_thread::sleep_for(500ms);
    for (const int socket : stalled)
        ::send(socket, "\x02\x1D\0", 3, MSG_NOSIGNAL);
    BlockingPeer latecomer(server.socketPort);
    std::this_thread::sleep_for(1s);

    // Not spinning on the descriptors it cannot have: runnable all along on a spin, a few percent while it waits.
    const auto shares = server.sharesOver(3s);
    EXPECT_LT(shares.runnable, 0.8);
    EXPECT_TRUE(player.isAnswered(5s));
    EXPECT_FALSE(latecomer.isAnswered(500ms)) << "the checks above were made once the server had descriptors again";
    // Once the stalled ones have been cut, the backlog is taken, the latecomer with it: well before the usual half
    // minute, so the time-out set is the one kept.
    EXPECT_TRUE(latecomer.isAnswered(FRAME_TIME_OUT + 10s));
    for (const int socket : stalled)
        ::close(socket);
}

} // namespace mq::test
