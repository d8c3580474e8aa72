#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mq::server {

/// Unpredictable characters of the alphabet, whose size must divide 256.
std::string randomToken(std::size_t length, std::string_view alphabet = "0123456789abcdef");

/// Signs texts with a secret that is made on first use and kept in a file that only its owner can read.
class Signer {
public:
    explicit Signer(const std::filesystem::path& secretFile);

    std::string sign(std::string_view text) const;
    bool verify(std::string_view text, std::string_view signature) const;

private:
    std::string _secret;
};

/// The PEM files of a self-signed certificate.
struct Certificate {
    std::filesystem::path chainFile;
    std::filesystem::path keyFile;

    /// The one in the folder. It is made anew unless it is there and valid for all the host names and addresses.
    static Certificate provide(const std::filesystem::path& folder, const std::vector<std::string>& hosts);
};

} // namespace mq::server
