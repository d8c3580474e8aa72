/*
 * Sends server requests on and routes the answers of the cacheable ones through a LibraryFile,
 * which fills in what the server left out before the caller's callback runs. Offline the same
 * callback chain is fed an empty result, so no request leaves the device.
 */
#include "app/sapi/DeviceSAPI.h"

#include "app/sapi/LibraryFile.h"
#include "root/RootSYS.h"

namespace mq::app {

namespace {

/// Empty for a request whose answer is not cached.
Ref<LibraryFile> libraryFileFor(const sapi::SAPIRequest& request)
{
    const std::string locale = RootSYS::localeName().value_or("");
    if (request.method == "lib" && request.params()["filter"].isObject())
        return create<LibraryFile>(request.params()["filter"], locale);
    // The filter is fixed here: "authorize" is joined as one library named "user".
    if (request.method == "authorize")
        return create<LibraryFile>(Value::object({{"user", true}}), locale);
    return nullptr;
}

} // namespace

void DeviceSAPI::pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback,
                             const std::optional<sapi::SAPIOptions>& options)
{
    sapi::SAPICallback onAnswer = callback;
    if (const Ref<LibraryFile> file = libraryFileFor(request)) {
        const auto onJoined = [callback](const ContentResult& joined) { callback({DataProxy(joined.content.data)}); };
        // The captured reference keeps the file alive until the answer comes, after this method
        // has returned.
        onAnswer = unowned(
            [file, onJoined](const sapi::SAPIResult& answer) { file->getLibContent(answer, unowned(onJoined)); });
    }
    if (_isOffline)
        onAnswer(sapi::SAPIResult::createEmpty());
    else
        AppSAPI::pushRequest(request, onAnswer, options);
}

} // namespace mq::app
