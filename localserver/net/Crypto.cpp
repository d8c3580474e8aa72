/*
 * Makes random tokens, signs and checks texts with HMAC-SHA256, and keeps a self-signed
 * certificate with its key on disk. Both the signing secret and the certificate are created when
 * they are not there and reused afterwards, so signatures and certificate outlast a restart.
 * OpenSSL objects are held by owners that free them, and failures passed to the common check
 * become exceptions.
 */
#include "localserver/net/Crypto.h"

#include "platform/codec/Digest.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"

#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <memory>

namespace mq::server {

namespace {

// With the 16 characters of the default alphabet, each one carries 4 bits, which makes 256 bits.
constexpr std::size_t SECRET_LENGTH = 64;
constexpr long SECONDS_PER_DAY = 24L * 60 * 60;
constexpr long CERTIFICATE_DAYS = 20L * 365;

// The matching free function must be given along with the pointer. It is not called for null, so a
// failed creation can be wrapped first and tested afterwards.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

void expect(bool succeeded, const char* action)
{
    if (!succeeded)
        throw Error(std::string("Cannot ") + action);
}

// Both the check of an old certificate and the making of a new one decide by this, so they agree
// on what counts as an address.
bool isAddress(const std::string& host)
{
    return Owned<ASN1_OCTET_STRING>(a2i_IPADDRESS(host.c_str()), ASN1_OCTET_STRING_free) != nullptr;
}

// A file that is missing or holds no certificate gives false, which leads to a new one.
bool covers(const std::filesystem::path& file, const std::vector<std::string>& hosts)
{
    const Owned<BIO> source(BIO_new_file(file.c_str(), "r"), BIO_free_all);
    const Owned<X509> certificate(source ? PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr) : nullptr,
                                  X509_free);
    return certificate && std::ranges::all_of(hosts, [&](const std::string& host) {
               // Compared with 1 because these checks return negative numbers for errors, which
               // would otherwise count as a match.
               return 1 == (isAddress(host) ? X509_check_ip_asc(certificate.get(), host.c_str(), 0)
                                            : X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr));
           });
}

void addExtension(X509& certificate, int kind, const std::string& value)
{
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()),
                                          X509_EXTENSION_free);
    expect(extension && X509_add_ext(&certificate, extension.get(), -1), "extend the certificate");
}

Owned<X509> makeCertificate(EVP_PKEY& key, const std::vector<std::string>& hosts)
{
    Owned<X509> certificate(X509_new(), X509_free);
    expect(certificate != nullptr, "make a certificate");
    // Extensions exist only from version 3 on.
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Begins a day in the past, so that a client whose clock is somewhat behind accepts it too.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -SECONDS_PER_DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CERTIFICATE_DAYS * SECONDS_PER_DAY);
    X509_set_pubkey(certificate.get(), &key);

    X509_NAME* name = X509_get_subject_name(certificate.get());
    const ByteView title = asBytes("Moonquarry local server");
    X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, title.data(), static_cast<int>(title.size()), -1, 0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(certificate.get(), name);

    std::vector<std::string> names;
    names.reserve(hosts.size());
    // Addresses are matched against "IP:" entries only. Filed under "DNS:", they would fail the
    // check in `covers`, and every start would make a new certificate.
    for (const std::string& host : hosts)
        names.push_back((isAddress(host) ? "IP:" : "DNS:") + host);
    addExtension(*certificate, NID_subject_alt_name, join(names, ","));
    // Whoever trusts it trusts this server, not whatever its key might sign.
    addExtension(*certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Comes last, because the signature covers everything set before it.
    expect(X509_sign(certificate.get(), &key, EVP_sha256()) > 0, "sign the certificate");
    return certificate;
}

template <class Writer> void writePem(const std::filesystem::path& file, Writer write)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    // Encoding into memory first means that a failure here leaves the file untouched.
    expect(memory && write(memory.get()), "encode the certificate");
    char* text = nullptr;
    // The text still belongs to the memory BIO and is valid only as long as that lives.
    const auto length = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    storage::writeFile(file, asBytes({text, length}), storage::WriteMode::ReplacePrivate);
}

} // namespace

std::string randomToken(std::size_t length, std::string_view alphabet)
{
    Bytes bytes(length);
    expect(RAND_bytes(bytes.data(), static_cast<int>(length)) == 1, "draw random bytes");
    std::string token;
    // With 16 characters, each stands for 16 of the 256 byte values; byte 43 gives index 11, a
    // "b". With 10 characters, the first six would come up more often than the rest.
    for (const std::uint8_t byte : bytes)
        token += alphabet[byte % alphabet.size()];
    return token;
}

Signer::Signer(const std::filesystem::path& secretFile)
{
    if (!storage::fileExists(secretFile))
        storage::writeFile(secretFile, asBytes(randomToken(SECRET_LENGTH)), storage::WriteMode::ReplacePrivate);
    _secret = asText(storage::readFile(secretFile));
    expect(_secret.size() >= SECRET_LENGTH, "sign with a truncated secret");
}

std::string Signer::sign(std::string_view text) const
{
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    expect(HMAC(EVP_sha256(), _secret.data(), static_cast<int>(_secret.size()), asBytes(text).data(), text.size(),
                digest, &length),
           "sign");
    return codec::toHex({digest, length});
}

bool Signer::verify(std::string_view text, std::string_view signature) const
{
    const std::string expected = sign(text);
    // The sizes must agree first, since the comparison reads that many bytes from both. It takes
    // equally long wherever the first difference is.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

Certificate Certificate::provide(const std::filesystem::path& folder, const std::vector<std::string>& hosts)
{
    const Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (storage::fileExists(files.keyFile) && covers(files.chainFile, hosts))
        return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    expect(key != nullptr, "make a key");
    const Owned<X509> certificate = makeCertificate(*key, hosts);
    // An interruption must not leave the new key beside the old certificate.
    storage::deleteFile(files.chainFile);
    writePem(files.keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    // Written last, so a chain file is found only once its key is in place.
    writePem(files.chainFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace mq::server
