#include "tests/support/server/LocalServer.h"

#include "localserver/clan/Clans.h"
#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "tests/support/Paths.h"

#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace mq::test {

namespace {

/// Below the range from which the system hands out ports of its own (32768 up, for listening on port 0 and for every
/// outgoing connection), so that a server that restarts finds its ports still free: no client's connection of
/// another test can have taken one meanwhile.
constexpr int FIRST_PORT = 12000;
constexpr int LAST_PORT = 32000;
constexpr int PORT_TRIES = 50;

/// Claims the pair of ports that begins there against the servers of other tests, through a lock on a file that all
/// of them share. The lock lasts while any process holds the descriptor, so a child process that restarts the server
/// keeps it too, and it goes when the last of them ends, however that happens.
int claimPorts(int firstPort)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "moonquarry-test-ports";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / std::to_string(firstPort)).string();
    const int claim = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (claim < 0)
        throw Error("Cannot open the claim on the ports at " + path);
    if (flock(claim, LOCK_EX | LOCK_NB) != 0) {
        close(claim);
        return -1;
    }
    return claim;
}

} // namespace

server::Options LocalServer::defaults()
{
    return {.stateFolder = runtime::settings().home / "server",
            .contentFolder = sourceFolder() / "content",
            .assetFolder = builtContentFolder(),
            .seed = 20300101,
            .botWait = 0,
            .stagesExhibitions = false,
            .simulatesClanMates = false,
            .logs = false};
}

LocalServer::LocalServer(server::Options options) : _options(std::move(options))
{
    if (_options.webPort != 0 || _options.socketPort != 0)
        restart();
    else
        startOnFreePorts();
    runtime::settings().webHost = _server->webHost();
    runtime::settings().socketPort = _server->network.socketPort();
    runtime::settings().trustedCertificate = _server->certificate.chainFile;
}

void LocalServer::restart()
{
    _server.reset();
    _server = create<server::Server>(_options);
    _options.webPort = _server->network.webPort();
    _options.socketPort = _server->network.socketPort();
}

void LocalServer::startOnFreePorts()
{
    std::minstd_rand random(std::random_device{}());
    std::uniform_int_distribution<int> ports(FIRST_PORT / 2, LAST_PORT / 2);
    for (int attempt = 1;; ++attempt) {
        _options.webPort = ports(random) * 2;
        _options.socketPort = _options.webPort + 1;
        // A test that has stopped its server still owns its ports, which listen again when it restarts.
        _portClaim = claimPorts(_options.webPort);
        try {
            if (_portClaim >= 0)
                return restart();
        } catch (const Error& error) {
            // Something other than a test's server holds one of the two.
            close(std::exchange(_portClaim, -1));
            if (!std::string_view(error.what()).starts_with("cannot listen"))
                throw;
        }
        if (attempt == PORT_TRIES)
            throw Error("Found no free pair of ports for the server");
    }
}

LocalServer::~LocalServer()
{
    _server.reset();
    if (_portClaim >= 0)
        close(_portClaim);
}

Device LocalServer::newDevice()
{
    const std::string id = "test" + std::to_string(_server->store.nextNumber("test device"));
    return {id, _server->api.signDevice(id)};
}

Device LocalServer::seed(const Change& change)
{
    const Device device = newDevice();
    _server->transact([&] {
        server::Account& account = _server->accounts.add(device.pid());
        account.name = "Tester " + std::to_string(account.uid);
        account.nameChangedTimes = 1;
        for (const auto& step : _server->content.tutorial.list())
            account.tutorialSteps.push_back(step->id);
        if (change)
            change(account);
    });
    return device;
}

void LocalServer::install(const Device& device)
{
    const std::string record = toJson(Value::object({{"pid", device.id}, {"pidsig", device.signature}}));
    storage::writeFile(storage::documentsFolder() / "Tamberlyn/Moonquarry.id", asBytes(record));
}

const server::Account& LocalServer::account(const Device& device) const
{
    const server::Account* found = _server->accounts.findByPid(device.pid());
    if (!found)
        throw Error("The device has no account");
    return *found;
}

void LocalServer::edit(const Device& device, const Change& change)
{
    _server->transact([&] { change(_server->accounts.edit(account(device).uid)); });
}

int LocalServer::foundClan(const Device& founder, const server::Clan& clan)
{
    edit(founder, [&](server::Account& player) {
        server::clans::found(*_server, clan, player.uid);
        player.clan.cardStamp = 0;
    });
    return account(founder).clan.id;
}

void LocalServer::joinClan(const Device& device, int clanId, int rank)
{
    edit(device, [&](server::Account& player) {
        server::clans::admit(*_server, clanId, player.uid, player.uid);
        server::clans::setRank(*_server, player.uid, rank, player.uid);
        player.clan.cardStamp = 0;
    });
}

} // namespace mq::test
