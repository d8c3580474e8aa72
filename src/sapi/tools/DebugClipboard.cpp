#include "sapi/tools/DebugClipboard.h"

#include "app/AppSYS.h"
#include "platform/core/Json.h"
#include "sapi/BaseSAPI.h"
#include "sapi/tools/MultiPartRequest.h"
#include "util/IBaseCorePAPI.h"
#include "util/log/ILogger.h"

namespace mq::sapi {

struct DebugClipboard::Upload {
    Bytes data;
    std::string fileName;
    std::string extension;
    const char* contentType;
    Handler<bool> callback;
};

namespace {

constexpr int MAX_REDIRECTS_IN_A_ROW = 3;

/// Absent when the transfer failed or brought no JSON object.
Value answerOf(const net::HttpResponse& response)
{
    if (response.error)
        return {};
    try {
        const Value answer = parseJson(asText(response.body));
        return answer.isObject() ? answer : Value();
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace

void DebugClipboard::sendText(std::string_view text, std::string fileName, const Handler<bool>& callback)
{
    post(create<Upload>(toBytes(text), std::move(fileName), "txt", "text/plain", callback));
}

void DebugClipboard::sendBinary(Bytes data, std::string fileName, std::string extension, const Handler<bool>& callback)
{
    post(create<Upload>(std::move(data), std::move(fileName), std::move(extension), "application/octet-stream",
                        callback));
}

void DebugClipboard::post(const Ref<Upload>& upload)
{
    MultiPartRequest form;
    form.addField("key", upload->fileName);
    form.addField("extension", upload->extension);
    form.addField("authvars", toJson(Value::object({{"platformId", AppSYS::corePAPI->playerID()}})));
    // The server goes by "key"; this is the form's word for a file without a name.
    form.addFile("data", upload->data, upload->contentType, "null");

    const auto onDone = [self = Ref(this), upload](net::HttpResponse& response) { self->onResponse(upload, response); };
    net::HttpLoader::start(form.getRequest(BaseSAPI::instance->httpBaseURL() + "storage.upload"), unowned(onDone));
}

void DebugClipboard::onResponse(const Ref<Upload>& upload, const net::HttpResponse& response)
{
    const Value answer = answerOf(response);
    if (answer.isAbsent()) {
        const Value failure = Value::object({{"status", response.status}, {"data", asText(response.body)}});
        logger().logError("Не получилось отправить данные", {}, LoggerContentType::OBJECT_LAZYPACKING,
                          toJson(failure, 4));
        _redirectsInARow = 0;
        return upload->callback(false);
    }
    if (answer.has("redirect"))
        return followRedirect(upload);

    _redirectsInARow = 0;
    const bool isStored = !answer.has("error");
    logger().log(isStored ? "Отправлены данные" : "Ошибка отправки данных", LoggerContentType::OBJECT_LAZYPACKING,
                 answer);
    upload->callback(isStored);
}

void DebugClipboard::followRedirect(const Ref<Upload>& upload)
{
    if (++_redirectsInARow >= MAX_REDIRECTS_IN_A_ROW) {
        // The next upload gets its own tries.
        _redirectsInARow = 0;
        return upload->callback(false);
    }
    // Any call of the server API meets the same redirect, and learns the new address from it.
    AppSYS::sapi->pushRequest(SAPIRequest("ping"), unowned([self = Ref(this), upload] { self->post(upload); }),
                              SAPIOptions{.dropCallback = unowned([upload] { upload->callback(false); })});
}

} // namespace mq::sapi
