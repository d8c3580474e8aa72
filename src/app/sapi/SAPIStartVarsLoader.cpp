/*
 * Builds the address of the parameter page, fetches it and reduces the JSON to the launch
 * parameters. A failed transfer is repeated, while a bad page ends the load. Either way the result
 * handler gets the outcome, with an empty error text meaning success.
 */
#include "app/sapi/SAPIStartVarsLoader.h"

#include "platform/codec/Url.h"
#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"
#include "root/papi/WebServiceCall.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

/// Absent unless the page is JSON with the branches that every start needs.
Value startVarsOf(std::string_view page)
{
    try {
        // Values share their content, so the changes made through social and game show up in the
        // returned vars.
        const Value vars = parseJson(page)["response"]["_game"];
        Value social = vars["social"];
        Value game = vars["game"];
        social.remove("tb_output");
        game.set("protocol", "https:");
        return vars;
    } catch (const Error&) {
        return {};
    }
}

} // namespace

void SAPIStartVarsLoader::load(const ResultHandler& resultHandler, const std::string& projectName,
                               const std::string& platformCode, const std::string& pidParamKey, const std::string& pid,
                               const std::string& extraParams)
{
    // Only the player id is encoded. The extra parameters must bring their own leading "&": "&a=1"
    // after the id 7 ends the address in "=7&a=1".
    lastRequest = fmt::format("https://{}/{}-{}/canvas/?tb_output=flashvars&{}={}{}", runtime::settings().webHost,
                              projectName, platformCode, pidParamKey, codec::urlEncode(pid), extraParams);
    request(lastRequest, resultHandler, 1);
}

void SAPIStartVarsLoader::request(const std::string& url, const ResultHandler& resultHandler, int attempt)
{
    // Counting starts at 1 and MAX_ATTEMPTS is 3, so failures of attempts 1 and 2 send again and
    // the third is reported.
    callWebService(url, unowned([url, resultHandler, attempt](const net::HttpResponse& response) {
                       // A connection lost on the way says nothing about the page: it is asked again at once.
                       if (response.error && attempt < MAX_ATTEMPTS)
                           return request(url, resultHandler, attempt + 1);
                       if (response.error)
                           return resultHandler({}, response.error->what());
                       const Value vars = startVarsOf(asText(response.body));
                       resultHandler(vars, vars.hasValue() ? "" : "failed to parse received data");
                   }));
}

} // namespace mq::app
