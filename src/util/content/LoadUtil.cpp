/*
 * Loads one address over HTTP and turns the body into a tree, a text or a clip loader. The three
 * public functions differ only in the decoder they hand to a shared template, which starts the
 * request, decodes the body when it arrives and answers the callback. A transport error is
 * rethrown there, so it takes the same path as a body that cannot be decoded.
 */
#include "util/content/LoadUtil.h"

#include "platform/net/HttpLoader.h"

namespace mq::LoadUtil {

namespace {

/// Calls back with what `decode` makes of the body. A body that it throws for counts as a failed load.
template <class Content, class Decode>
void loadAs(const std::string& url, const Decode& decode, const Handler<bool, const Content&>& callback,
            const Handler<const std::string&>& onError, const net::HttpLoader::ProgressHandler& onProgress = {})
{
    const auto onDone = [=](net::HttpResponse& response) {
        Content content;
        try {
            if (response.error)
                throw *response.error;
            content = decode(std::move(response.body));
        } catch (const Error& error) {
            onError(error.what());
            return callback(false, {});
        }
        // Runs outside the try, so that an Error thrown by the callback itself is not taken for a
        // failed load and answered a second time.
        callback(true, content);
    };
    net::HttpLoader::start({url}, unowned(onDone), onProgress);
}

} // namespace

void loadXML(const std::string& url, const Handler<bool, const codec::XmlElement&>& callback)
{
    loadAs(url, [](const Bytes& body) { return codec::parseXml(asText(body)); }, callback, {});
}

void loadText(const std::string& url, const Handler<bool, const std::string&>& callback,
              const Handler<const std::string&>& onError)
{
    loadAs(url, [](const Bytes& body) { return std::string(asText(body)); }, callback, onError);
}

void loadClip(const std::string& url, const Handler<bool, const Ref<DisplayLoader>&>& callback, bool stopOnInit,
              const Handler<double>& progressCallback)
{
    const auto decode = [url, stopOnInit](Bytes body) {
        const auto loader = create<DisplayLoader>(create<Bytes>(std::move(body)), url);
        if (stopOnInit)
            loader->stopContent();
        return loader;
    };
    const auto onProgress = [progressCallback](std::int64_t loaded, std::int64_t total) {
        // Without a known total there is no fraction to give, and the bounds keep it at 1 or
        // below: 50 of 200 bytes reports 0.25, 50 of 0 reports nothing.
        if (total > 0 && loaded <= total)
            progressCallback(static_cast<double>(loaded) / static_cast<double>(total));
    };
    loadAs(url, decode, callback, {}, unowned(onProgress));
}

} // namespace mq::LoadUtil
