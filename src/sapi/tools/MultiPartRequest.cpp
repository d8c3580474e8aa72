#include "sapi/tools/MultiPartRequest.h"

#include "platform/core/Numbers.h"
#include "util/RandomUtil.h"

#include <fmt/format.h>

namespace mq::sapi {

namespace {

constexpr double MAX_BOUNDARY = 2147483647;

} // namespace

void MultiPartRequest::addFields(const Value& fields)
{
    for (const auto& [name, value] : fields.members())
        addField(name, value.toString());
}

void MultiPartRequest::addField(std::string_view name, std::string_view value)
{
    _fields.push_back(fmt::format("Content-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", name, value));
}

void MultiPartRequest::addFile(std::string_view fieldName, ByteView bytes, std::string_view mimeType,
                               std::string_view fileName)
{
    _files.push_back(
        fmt::format("Content-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n{}\r\n",
                    fieldName, fileName, mimeType, asText(bytes)));
}

net::HttpRequest MultiPartRequest::getRequest(std::string url) const
{
    const std::string boundary = numberToString(roundHalfUp(RandomUtil::getUnseededRandom() * MAX_BOUNDARY));
    std::string body;
    for (const std::vector<std::string>* parts : {&_fields, &_files})
        for (const std::string& part : *parts)
            body.append("--").append(boundary).append("\r\n").append(part);
    body += "--" + boundary + "--\r\n";
    return {std::move(url), std::move(body), {{"Content-type", "multipart/form-data; boundary=" + boundary}}};
}

} // namespace mq::sapi
