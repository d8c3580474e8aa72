/*
 * Runs the server as a process, from the command line to the exit code. The flags fill an Options,
 * the state folder is locked, and the server is created and run on the runtime's frame loop until
 * a signal asks it to stop. While it serves, a file in the state folder holds the flags that a
 * game needs to find it. An exception on the way is printed and gives exit code 1.
 */
#include "localserver/Server.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>

namespace mq::server {

namespace {

/// How often the ports are looked at, a second.
constexpr double POLL_RATE = 200;
constexpr int MAX_PORT = 65535;

// Written by the signal handler and read by the frame handler. This type is one that a signal
// handler may portably write.
volatile std::sig_atomic_t stopRequested = 0;

void describeFlags(CLI::App& flags, Options& options)
{
    // Shows the values that the options hold now as defaults in the help, so they must be filled
    // in before this call.
    flags.option_defaults()->always_capture_default();
    flags.add_option("--state", options.stateFolder, "Folder of the accounts, the secret and the certificate")
        ->required();
    flags.add_option("--content", options.contentFolder, "Folder that holds data/ and texts/");
    flags.add_option("--assets", options.assetFolder, "Folder of the built content");
    flags.add_option("--listen", options.listenAddress, "Address to listen on");
    flags.add_option("--host-name", options.hostName, "Name or address by which clients reach the server");
    flags.add_option("--web-port", options.webPort, "HTTPS port; 0 takes a free one")->check(CLI::Range(0, MAX_PORT));
    flags.add_option("--socket-port", options.socketPort, "Socket port; 0 takes a free one")
        ->check(CLI::Range(0, MAX_PORT));
    flags.add_option("--admin", options.administrators, "Make the player with this id an administrator");
    flags
        .add_option("--frame-time-out", options.frameTimeOut,
                    "Milliseconds from the first byte of a socket frame to its last before the connection is cut")
        ->check(CLI::PositiveNumber);
    // The leading exclamation mark makes the flag negative: giving it sets the option to false.
    flags.add_flag("!--no-exhibitions", options.stagesExhibitions,
                   "Leave the replay TV to the players' own battles: no simulated players fight to fill it");
    flags.add_option("--seed", options.seed, "Repeat the drops and opponents of another run")
        ->check(CLI::Range(0, Random::MAX_SEED));
}

/// Held until the process ends. Two servers on one store would overwrite each other's accounts.
void lockStateFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    // The descriptor is left open on purpose, as closing it would release the lock. A second
    // server fails at once instead of waiting.
    const int file = open((folder / "lock").c_str(), O_CREAT | O_RDWR, S_IRUSR | S_IWUSR);
    if (file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0)
        throw Error(fmt::format("Cannot lock {}: is another server using it?", folder.string()));
}

/// The flags that lead a game to this server, one a line.
std::string gameFlags(const Server& server)
{
    // The path is made absolute because a game may start in another working folder.
    return fmt::format("--web-host={}\n--socket-port={}\n--trusted-certificate={}\n", server.webHost(),
                       server.network.socketPort(), std::filesystem::absolute(server.certificate.chainFile).string());
}

void serve(const Options& options)
{
    lockStateFolder(options.stateFolder);
    const std::filesystem::path flagsFile = options.stateFolder / "game-flags";
    // A run that was killed leaves its file behind. It goes once the lock is held, so that it
    // cannot mislead a game while this server starts.
    storage::deleteFile(flagsFile);
    const Ref<Server> server = create<Server>(options);

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    runtime::onEnterFrame().addHandler([] {
        if (stopRequested)
            runtime::quit();
    });
    // Written only now, because a port given as 0 is known once the server exists.
    storage::writeFile(flagsFile, asBytes(gameFlags(*server)));
    server->log(fmt::format("Serving https://{} and socket port {}", server->webHost(), server->network.socketPort()));

    runtime::setFrameRate(POLL_RATE);
    runtime::run();
    storage::deleteFile(flagsFile);
}

int runProgram(int argc, char** argv)
{
    // From a program in /src/build/debug/bin, the build folder is /src/build/debug, the content
    // /src/content and the assets /src/build/debug/content.
    const std::filesystem::path buildFolder = runtime::executableFolder().parent_path();
    Options options{.contentFolder = buildFolder.parent_path().parent_path() / "content",
                    .assetFolder = buildFolder / "content"};
    CLI::App flags("The local server of Moonquarry. It writes the flags that a game needs to STATE/game-flags.");
    describeFlags(flags, options);
    // The macro returns from this function by itself after a request for help or a bad flag.
    CLI11_PARSE(flags, argc, argv);
    try {
        serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "moonquarry-server: {}\n", error.what());
        return 1;
    }
}

} // namespace

} // namespace mq::server

int main(int argc, char** argv)
{
    mq::runtime::exitProcess(mq::server::runProgram(argc, argv));
}
