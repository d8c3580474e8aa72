#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mq::server {

struct Options {
    /// Holds the store, the secret, the certificate and the uploads.
    std::filesystem::path stateFolder;
    /// Holds data/, texts/ and clans.json.
    std::filesystem::path contentFolder;
    /// The content builder's output.
    std::filesystem::path assetFolder;

    std::string listenAddress = "127.0.0.1";
    /// The name or address by which clients reach the server; the certificate is made for it.
    std::string hostName = "127.0.0.1";
    /// 0 takes a free port.
    int webPort = 0;
    int socketPort = 0;

    /// Player ids, as they stand in the devices' id files.
    std::vector<std::string> administrators;
    /// Of all that is left to chance, secrets aside; 0 for another one in every run.
    int seed = 0;
    /// Milliseconds that a socket connection may take from the first byte of a frame to its last before it is cut,
    /// with a second more for each 16 KiB of the frame.
    std::int64_t frameTimeOut = 30'000;
    /// Milliseconds that a lone player searches before a bot steps in.
    double botWait = 3000;
    /// Whether simulated players fight each other to fill the replay TV.
    bool stagesExhibitions = true;
    /// Whether simulated players take part in clan life, rather than only being listed as members.
    bool simulatesClanMates = true;
    /// Whether logins, battles, refusals and the clients' error reports are written to the standard output.
    bool logs = true;
    /// What the uploads of all players may take together; each player is bounded too, but accounts cost nothing.
    std::uintmax_t uploadBytes = std::uintmax_t{1} << 30;
};

} // namespace mq::server
