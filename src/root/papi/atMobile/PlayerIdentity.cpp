/*
 * Reads and writes the stored identity as a small JSON object, and gets a new one from the web
 * service. Both ways in share the quiet parser and the check for two usable halves, but the file
 * calls the signature "pidsig" while the service's answer calls it "hash". Attempts run one after
 * another: an answer without an identity starts the next request from its own handler, with the
 * attempt number passed along as the only state. A new identity goes to the callback alone;
 * storing it is left to the caller.
 */
#include "root/papi/atMobile/PlayerIdentity.h"

#include "platform/core/Json.h"
#include "root/RootLogger.h"
#include "root/papi/WebServiceCall.h"
#include "util/ExternalData.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

constexpr int MAX_ATTEMPTS = 4;
constexpr const char* PARSE_FAILURE = "Failed to  parse pid Flashvars ";

/// Nothing unless both are there: half an identity would be stored, and fail every later start.
std::optional<PlayerIdentity> identityOf(const Value& pid, const Value& signature)
{
    const auto isText = [](const Value& value) { return value.truthy() && (value.isString() || value.isNumber()); };
    if (!isText(pid) || !isText(signature))
        return std::nullopt;
    return PlayerIdentity{pid.toString(), signature.toString()};
}

/// Absent for what is not JSON. The parser's message is dropped, since it may quote the signature.
Value parseQuietly(std::string_view text)
{
    try {
        return parseJson(text);
    } catch (const JsonError&) {
        return {};
    }
}

void requestIdentity(const std::string& url, const Handler<const PlayerIdentity&>& callback, int attempt)
{
    // Everything is captured by value, since the answer may come after requestIdentity has
    // returned.
    const auto onAnswer = [url, callback, attempt](const net::HttpResponse& answer) {
        const Value response = parseQuietly(asText(answer.body))["response"];
        if (answer.error) {
            const std::string failure = fmt::format("Failed to generate pid.{}", answer.error->what());
            // Attempts 1 to 3 log the failure and go on to the request below; attempt 4 throws
            // before it.
            if (attempt == MAX_ATTEMPTS)
                throw Error(failure);
            rootLog(failure);
            rootLog(fmt::format("try next generate {}", attempt));
        } else if (const std::optional<PlayerIdentity> identity = identityOf(response["pid"], response["hash"])) {
            rootLog("parse pid Flashvars success");
            callback(*identity);
            return;
        } else {
            rootLog(fmt::format("{}{}", PARSE_FAILURE, attempt));
            if (attempt == MAX_ATTEMPTS)
                throw Error(PARSE_FAILURE);
        }
        requestIdentity(url, callback, attempt + 1);
    };
    callWebService(url, unowned(onAnswer));
}

} // namespace

std::optional<PlayerIdentity> IdFile::read()
{
    const std::optional<std::string> text = ExternalData::readUTFBytes(PATH);
    if (!text)
        return std::nullopt;
    // Text that is not JSON gives an absent value here, so it ends in the same error as a missing
    // half.
    const Value stored = parseQuietly(*text);
    if (const std::optional<PlayerIdentity> identity = identityOf(stored["pid"], stored["pidsig"]))
        return identity;
    throw Error(fmt::format("The id file {} is damaged.", PATH));
}

void IdFile::write(const PlayerIdentity& identity)
{
    ExternalData::writeUTFBytes(PATH, toJson(Value::object({{"pid", identity.pid}, {"pidsig", identity.pidsig}})));
}

void generateIdentity(const std::string& url, const Handler<const PlayerIdentity&>& callback)
{
    requestIdentity(url, callback, 1);
}

} // namespace mq::app
