/*
 * Holds the server's parts together and runs changes to its state in transactions. commit() spans
 * the store, the accounts in memory and the sessions, so that they change together or not at all.
 * transact() adds the settling of sessions and the delivery of events, which wait for the
 * outermost transaction to end. init() installs the methods and fills the world before it starts
 * polling the network.
 */
#include "localserver/Server.h"

#include "localserver/clan/SimulatedMates.h"
#include "localserver/methods/Methods.h"
#include "localserver/model/Roster.h"
#include "platform/core/Json.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <fmt/chrono.h>

#include <random>

namespace mq::server {

namespace {

constexpr std::size_t MAX_LOG_LINE = 2000;

int firstSeed(const Options& options)
{
    // A drawn seed lies between 1 and MAX_SEED: a remainder of 0 gives 1.
    return options.seed > 0 ? options.seed : 1 + static_cast<int>(std::random_device()() % Random::MAX_SEED);
}

std::filesystem::path storeFile(const Options& options)
{
    // The store is built before the certificate, so the folder exists by the time either needs it.
    std::filesystem::create_directories(options.stateFolder);
    return options.stateFolder / "store.sqlite";
}

} // namespace

double now()
{
    return static_cast<double>(runtime::wallTime());
}

Server::Server(Options settings)
    : options(std::move(settings)), content(options.contentFolder), random(firstSeed(options)),
      store(storeFile(options)),
      certificate(Certificate::provide(options.stateFolder, {options.hostName, "localhost"})),
      network(options.listenAddress, options.webPort, options.socketPort, certificate, options.frameTimeOut)
{
}

void Server::init()
{
    installAllMethods(*this);
    transact([&] {
        addRoster(content, random, accounts);
        addSimulatedClans(*this);
        sessions.dropPresenceOfEarlierRun();
    });
    runtime::onPhase(runtime::Phase::Io).addHandler({this, [this] { network.poll(); }});
}

std::string Server::webHost() const
{
    return fmt::format("{}:{}", options.hostName, network.webPort());
}

void Server::transact(const std::function<void()>& action)
{
    commit(action);
    if (!_inTransaction) {
        settleSessions();
        sessions.deliver();
    }
}

void Server::settleSessions()
{
    if (_inTransaction || !sessions.isUnsettled())
        return;
    try {
        commit([&] { sessions.settle(); });
    } catch (const std::exception& error) {
        // Tried again after the next transaction.
        log(fmt::format("Sessions not settled: {}", error.what()));
    }
}

void Server::commit(const std::function<void()>& action)
{
    // The action joins the outer transaction; an exception that reaches the outer commit() undoes
    // the work of both.
    if (_inTransaction)
        return action();

    _inTransaction = true;
    const ScopeExit done([&] { _inTransaction = false; });
    try {
        store.begin();
        action();
        // Must precede the store's commit, or the edits would miss this transaction.
        accounts.saveEdits();
        store.commit();
    } catch (...) {
        sessions.rollBack();
        store.rollBack();
        accounts.undoEdits();
        throw;
    }
    accounts.forgetEdits();
    sessions.commit();
}

void Server::repeat(double period, void (*action)(Server&))
{
    runtime::setInterval(period, {this, [this, action] { transact([&] { action(*this); }); }});
}

void Server::log(std::string_view line) const
{
    if (!options.logs)
        return;
    // Lines quote what clients sent, which must not reach a terminal as control characters.
    std::string text = utf8::substr(line, 0, MAX_LOG_LINE);
    // Compared as unsigned, since UTF-8 bytes beyond ASCII can be negative as plain char and would
    // be blanked too.
    std::ranges::replace_if(text, [](unsigned char character) { return character < ' '; }, ' ');
    fmt::print("{:%F %T} {}\n", fmt::localtime(static_cast<std::time_t>(runtime::wallTime() / 1000)), text);
    std::fflush(stdout);
}

} // namespace mq::server
