/*
 * Answers HTTP requests over TLS on top of a plain loopback peer, with OpenSSL working on memory
 * buffers instead of a socket. The constructor makes a key and certificate, writes the certificate
 * to the given file and hooks serve() to the arriving data. Each call of serve() feeds the
 * received bytes to the session and sends on whatever OpenSSL has produced, so handshake and
 * answers take the same path.
 */
#pragma once

#include "platform/core/Bytes.h"
#include "tests/support/LoopbackPeer.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>

namespace mq::test {

/// Answers every request with `body` over TLS, under a self-signed certificate for 127.0.0.1.
class TlsPeer : public Object {
public:
    LoopbackPeer tcp;
    // Read anew for each answer, so a test can change it between requests.
    std::string body;
    /// Answers given on a connection whose TLS session was resumed rather than made anew.
    int resumedAnswers = 0;

    explicit TlsPeer(const std::filesystem::path& certificateFile)
    {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from an hour ago to an hour ahead by the system's clock, not by the tests' virtual
        // time.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, asBytes("peer").data(), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, names, -1);
        X509_set_pubkey(certificate, key);
        // The signature covers the fields as they stand, so names, dates, extension and key must
        // be set before it.
        X509_sign(certificate, key, EVP_sha256());

        BIO* file = BIO_new_file(certificateFile.c_str(), "w");
        PEM_write_bio_X509(file, certificate);
        SSL_CTX_use_certificate(_context.get(), certificate);
        SSL_CTX_use_PrivateKey(_context.get(), key);
        // The context holds its own references to certificate and key, and the certificate its own
        // copy of the extension, so these can go.
        BIO_free(file);
        X509_EXTENSION_free(names);
        X509_free(certificate);
        EVP_PKEY_free(key);
        tcp.onData.addHandler({this, &TlsPeer::serve});
    }

private:
    void serve(int connection, std::string& received)
    {
        if (std::exchange(_connection, connection) != connection) {
            _session.reset(SSL_new(_context.get()));
            // The session takes ownership of both buffers: the first for incoming bytes, the
            // second for outgoing ones.
            SSL_set_bio(_session.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
            SSL_set_accept_state(_session.get());
        }
        BIO_write(SSL_get_rbio(_session.get()), received.data(), static_cast<int>(received.size()));
        received.clear();
        char chunk[4096];
        const std::string answer =
            fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        // SSL_read() also drives the handshake and returns nothing positive until request data has
        // been decrypted.
        if (SSL_read(_session.get(), chunk, sizeof chunk) > 0) {
            resumedAnswers += SSL_session_reused(_session.get());
            SSL_write(_session.get(), answer.data(), static_cast<int>(answer.size()));
        }
        // Runs even when nothing was read, since the handshake's own replies wait here and the
        // client would stall without them.
        for (int count; (count = BIO_read(SSL_get_wbio(_session.get()), chunk, sizeof chunk)) > 0;)
            tcp.send(connection, std::string_view(chunk, count));
    }

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> _session{nullptr, SSL_free};
    int _connection = 0;
};

} // namespace mq::test
