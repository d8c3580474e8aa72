/*
 * Answers a library request by reading one file for each key of the filter, all started without
 * waiting for one another. The read callbacks share a counter, and the one that brings it to 0
 * sends the answer, so the files may finish in any order.
 */
#include "game/manager/LocalLibLoader.h"

#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "util/ErrorProxy.h"
#include "util/log/ILogger.h"

namespace mq::game {

namespace {

/// Absent when the file could not be read or is no JSON.
Value parseLibrary(const std::string& key, const storage::FileResult& file)
{
    try {
        // Rethrown so that a failed read and a failed parse end in the same handler.
        if (file.error)
            throw *file.error;
        return parseJson(asText(file.content));
    } catch (const Error& error) {
        logger().logError("Failed to load local library " + key, ErrorProxyFactory::create(error).toValue());
        return {};
    }
}

} // namespace

void LocalLibLoader::pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback)
{
    const Value& filter = request.params()["filter"];
    const auto outstanding = create<std::size_t>(filter.size());
    Value answer = Value::object();
    for (const auto& wanted : filter.members()) {
        auto onRead = [key = wanted.key, answer, outstanding, callback](const storage::FileResult& file) mutable {
            answer.set(key, parseLibrary(key, file));
            // A failed file counts down as well, so one bad library among three still lets the
            // answer go out.
            if (--*outstanding == 0)
                callback(sapi::SAPIResult{.data = DataProxy(answer)});
        };
        storage::readFileAsync(storage::applicationFolder() / baseUrl / "lib" / wanted.key, {this, onRead});
    }
}

} // namespace mq::game
