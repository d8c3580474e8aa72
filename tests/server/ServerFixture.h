/*
 * Gives each test its own local server with one seeded player already logged in, taking request
 * parameters as JSON text.
 */
#pragma once

#include "platform/core/Json.h"
#include "tests/support/server/ProtocolClient.h"

#include <gmock/gmock.h>

namespace mq::test {

inline constexpr const char* NOT_ALLOWED = "UserError.NotAllowed";

/// A server, and one seeded player who has logged in.
class ServerFixture : public testing::Test {
protected:
    explicit ServerFixture(server::Options options = LocalServer::defaults()) : local(std::move(options)) {}

    const server::Account& account() const { return local.account(device); }
    void edit(const LocalServer::Change& change) { local.edit(device, change); }
    Value call(std::string_view method, std::string_view params = "{}")
    {
        return client.call(method, parseJson(params));
    }
    std::string refusal(std::string_view method, std::string_view params = "{}")
    {
        return client.refusal(method, parseJson(params));
    }

    // Logs in anew after the restart and overwrites `user`, so read from it only afterwards.
    void becomeAdministrator()
    {
        local.makeAdministrator(device);
        local.restart();
        client.connect();
        user = client.logIn();
    }

    // Members initialise in this order: seeding needs the server, the client needs the seeded
    // device, and the login needs the client.
    LocalServer local;
    Device device = local.seed();
    ProtocolClient client{device};
    Value user = client.logIn();
};

} // namespace mq::test
