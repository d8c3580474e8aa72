#pragma once

#include <filesystem>
#include <string>

namespace mq::runtime {

/// What the device and the application package would fix on a phone. Filled from the command line before the game
/// starts; tests set the fields directly.
struct Settings {
    /// Host, with its port unless that is 443, of the id generator and the parameter page.
    std::string webHost = "127.0.0.1:8443";
    int socketPort = 80;
    /// A PEM file trusted besides the system's certificates; empty for none.
    std::filesystem::path trustedCertificate;
    /// Holds all of the device's folders; empty for the user's XDG folders.
    std::filesystem::path home;
    /// The read-only application package: the pictures and tables that ship with the program.
    std::filesystem::path packageFolder;
    /// 0 fits the window to the display.
    int windowWidth = 0;
    int windowHeight = 0;
    /// The fixed part of the key that cached libraries are enciphered with.
    std::string cacheKeyPart = "moonquarry-cache";
    /// SHA-256 that the `sig` of a developer configuration must have; empty accepts none.
    std::string configurationDigest;
    /// The developer key of the install-attribution account.
    std::string attributionKey;
};

Settings& settings();

/// The folder that holds the running program.
std::filesystem::path executableFolder();

} // namespace mq::runtime
