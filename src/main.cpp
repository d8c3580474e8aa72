/*
 * Starts the program: takes the settings from the command line and the environment, opens the
 * window, launches the client and runs the loop until it returns an exit code. The flags are
 * parsed first because the later steps receive no settings as arguments; the values go straight
 * into runtime::settings().
 */
#include "game/module/GameModule.h"
#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "root/atMobile/AndRootModule.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace mq {

namespace {

constexpr const char* TITLE = "Moonquarry";
constexpr int MAX_WINDOW_SIDE = 8192;

// Binds each flag to a field of `settings`, which must outlive this call, since parsing writes to
// it later. A flag on the command line wins over its environment variable, and without either the
// field keeps its value.
void describeFlags(CLI::App& flags, runtime::Settings& settings)
{
    flags.add_option("--web-host", settings.webHost, "HOST[:PORT] of the id generator and the parameter page")
        ->envname("MOONQUARRY_WEB_HOST")
        ->capture_default_str();
    flags.add_option("--socket-port", settings.socketPort, "Port of the game server's socket")
        ->envname("MOONQUARRY_SOCKET_PORT")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    flags.add_option("--trusted-certificate", settings.trustedCertificate, "PEM file to trust besides the system's")
        ->envname("MOONQUARRY_TRUSTED_CERTIFICATE")
        ->check(CLI::ExistingFile);
    flags.add_option("--home", settings.home, "Folder for the player id and the cache, in place of the user's folders")
        ->envname("MOONQUARRY_HOME");
    const auto setWindowSize = [&settings](const std::pair<int, int>& size) {
        // For 800x600 the delimiter splits the value into the pair 800 and 600, and the range
        // check applies to each number.
        std::tie(settings.windowWidth, settings.windowHeight) = size;
    };
    flags
        .add_option_function<std::pair<int, int>>("--window", setWindowSize,
                                                  "Window size; by default it fits the display")
        ->envname("MOONQUARRY_WINDOW")
        ->delimiter('x')
        ->check(CLI::Range(1, MAX_WINDOW_SIDE).description(""))
        ->type_name("WIDTHxHEIGHT");
    flags.add_option("--cache-key-part", settings.cacheKeyPart, "Fixed part of the key of cached libraries")
        ->envname("MOONQUARRY_CACHE_KEY_PART");
    flags
        .add_option("--configuration-digest", settings.configurationDigest,
                    "SHA-256 of the \"sig\" that a developer's env.cfg must have; without it no such file counts")
        ->envname("MOONQUARRY_CONFIGURATION_DIGEST");
    flags.add_option("--attribution-key", settings.attributionKey, "Developer key for install attribution")
        ->envname("MOONQUARRY_ATTRIBUTION_KEY");
}

void printError(const std::exception& error)
{
    fmt::print(stderr, "{}: {}\n", TITLE, error.what());
}

int runGame(int argc, char** argv)
{
    CLI::App flags("Moonquarry, a real-time card battle game.");
    describeFlags(flags, runtime::settings());
    // On a bad flag or --help the macro prints its message and returns from runGame(), so no
    // window opens.
    CLI11_PARSE(flags, argc, argv);

    try {
        runtime::Stage::instance().openWindow(TITLE);
    } catch (const Error& error) {
        printError(error);
        // Ends the run with a failure code before the client is launched.
        return 1;
    }
    // The player only gets a picture; the reason is for whoever watches the terminal.
    runtime::onUncaughtError().addHandler(&printError);
    // Launched only after the window is open and the error handler is in place, so errors reported
    // from here on reach the terminal.
    app::launchClient(&game::AndGameModule::make);
    return runtime::run();
}

} // namespace

} // namespace mq

int main(int argc, char** argv)
{
    mq::runtime::exitProcess(mq::runGame(argc, argv));
}
