#include "app/sapi/SAPIStartVarsLoader.h"

#include "platform/codec/Url.h"
#include "platform/core/Json.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Settings.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

/// Absent unless the page is JSON with the branches that every start needs.
Value startVarsOf(std::string_view page)
{
    try {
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
    lastRequest = fmt::format("https://{}/{}-{}/canvas/?tb_output=flashvars&{}={}{}", runtime::settings().webHost,
                              projectName, platformCode, pidParamKey, codec::urlEncode(pid), extraParams);
    net::HttpLoader::start({lastRequest}, unowned([resultHandler](const net::HttpResponse& response) {
                               if (response.error)
                                   return resultHandler({}, response.error->what());
                               const Value vars = startVarsOf(asText(response.body));
                               resultHandler(vars, vars.hasValue() ? "" : "failed to parse received data");
                           }));
}

} // namespace mq::app
