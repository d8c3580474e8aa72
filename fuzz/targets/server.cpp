// The input is a method's name, a line break and its parameters, sent by an ordinary player who is logged in.

#include "fuzz/Fuzz.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/server/LocalServer.h"

namespace mq::fuzz {

namespace {

constexpr std::string_view PARAMETERS = R"({"id": 5, "index": 1, "cardId": 6, "count": 2, "current": 0, "type": "text",
    "cards": [5, 6], "name": "Ada", "title": "Miners", "text": "hi", "pid": "bot.1", "uid": 1, "rank": 1, "clanId": 1,
    "messageId": "1", "replayId": "1", "code": "AB", "filter": {"card": {}},
    "input": {"action": 3, "cardId": 5, "x": 6, "y": 25}})";

struct Player {
    test::LocalServer local;
    test::Device device = local.seed();
};

/// Never destroyed: the server's timers outlive the end of main().
Player& player()
{
    static Player& instance = *new Player;
    return instance;
}

} // namespace

std::vector<Bytes> seeds()
{
    std::vector<Bytes> requests;
    for (const auto& [name, method] : player().local->methods)
        requests.push_back(toBytes(name + "\n" + std::string(PARAMETERS)));
    return requests;
}

void consume(ByteView input)
{
    const std::string_view text = asText(input);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    auto& [local, device] = player();
    Value fields = parseJson(text.substr(lineEnd));
    fields.set("authvars", Value::object({{"viewer_id", device.id},
                                          {"pidsig", device.signature},
                                          {"ssig", local->api.signSession(local.account(device))}}));
    local->api.handlePost(std::string(text.substr(0, lineEnd)), fields, {});
    runtime::runFor(20);
}

} // namespace mq::fuzz
