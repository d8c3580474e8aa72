#include "tests/support/server/LocalServer.h"

#include "localserver/clan/Clans.h"
#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "tests/support/Paths.h"

namespace mq::test {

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
    restart();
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
