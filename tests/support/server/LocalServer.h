#pragma once

#include "localserver/Server.h"
#include "localserver/clan/Clan.h"

namespace mq::test {

/// What a device's id file holds.
struct Device {
    std::string id;
    std::string signature;

    /// The id that profiles and battles know its player by.
    std::string pid() const { return std::string(server::Api::PLATFORM_PREFIX) + id; }
};

/// The local server inside the test's process: on its clock, on free ports, with its state in the test's home folder.
/// The runtime's settings point at it, so a game started afterwards finds it.
///
///     LocalServer local;
///     local.install(local.seed([](server::Account& account) { account.level = 5; }));
///     local->api.latency = [](const Value& message, double& delay) { delay = message.has("event") ? 900 : 0; };
///     local->network.closeAll();
class LocalServer {
public:
    using Change = std::function<void(server::Account&)>;

    /// Silent and seeded; a search finds a bot at once, the replay TV stays empty, and simulated clan mates idle.
    static server::Options defaults();

    explicit LocalServer(server::Options options = defaults());
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    server::Server* operator->() const { return &*_server; }
    server::Server& operator*() const { return *_server; }

    /// A device that has no account yet.
    Device newDevice();
    /// A device with a named account that has finished the tutorial, after `change`.
    Device seed(const Change& change = {});
    /// Writes the id file by which the game in this process becomes that device.
    static void install(const Device& device);
    /// For the next start of the server.
    void makeAdministrator(const Device& device) { _options.administrators.push_back(device.id); }

    const server::Account& account(const Device& device) const;
    void edit(const Device& device, const Change& change);

    /// The device's player founds that clan for free; gives its id.
    int foundClan(const Device& founder, const server::Clan& clan = {.title = "Testers"});
    /// Makes the device's player a member, with the events of a real arrival. Neither waits to ask for cards.
    void joinClan(const Device& device, int clanId, int rank = server::Clan::MEMBER);

    /// Drops the server without warning and starts another on the same state and ports.
    void restart();
    /// Drops the server without warning: nothing listens on its ports until restart().
    void stop() { _server.reset(); }

private:
    void startOnFreePorts();

    server::Options _options;
    Ref<server::Server> _server;
    /// The descriptor of the claim on ports picked at random; -1 when the ports were given.
    int _portClaim = -1;
};

} // namespace mq::test
