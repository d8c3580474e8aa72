/*
 * Turns raw downloads into parsed libraries, kept in _items under their URL in place of the bytes.
 * Each load method passes request() a continuation that looks at what the URL now holds, converts
 * bytes if they are still there, and ends in deliver() or fail(). Both lower _blocker, which
 * request() raised, and onComplete goes out once nothing is pending.
 */
#include "game/gfx/MainGFX.h"

#include "frameworks/gpu/TextureManager.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/data/Server.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Zip.h"
#include "util/content/clip/ClipLibObject.h"
#include "util/content/clip/DisplayLoader.h"
#include "util/content/loader/ContentFactory.h"
#include "util/log/ILogger.h"
#include "util/process/Steps.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

using display::ExternalAssetLibrary;

std::string missingLibraryMessage(const std::string& url)
{
    return "Expected ExternalAssetLibrary or ByteArray but null was passed by url: " + url;
}

} // namespace

void MainGFX::request(const std::string& url, const Handler<>& onLoaded)
{
    loadBinary(url, onLoaded);
    // Raised only after loadBinary() returns, so a request that throws is not counted.
    ++_blocker;
}

template <class T> void MainGFX::deliver(const Handler<const Ref<T>&>& callback, const Ref<T>& item)
{
    runtime::guarded([&] { callback(item); });
    // Lowered after the callback, so requests it makes are already counted and onComplete does not
    // go out between them.
    decrimentBlocker();
}

void MainGFX::fail(const std::string& message)
{
    // Must precede the decrement, which may send onComplete: PreloadManager drops its onComplete
    // handlers on this signal, so a failed preload does not carry on.
    onFailure.send();
    decrimentBlocker();
    raiseFatalError(message);
}

void MainGFX::decrimentBlocker()
{
    --_blocker;
    if (isComplete())
        onComplete.send();
}

void MainGFX::loadAssetLibrary(const std::string& url, const LibraryHandler& callback,
                               const std::optional<std::string>& name, double scale,
                               const Ref<display::ITextureManager>& registerAt)
{
    const Handler<> deliverLibrary{this, [=, this] { deliver(callback, getItem<ExternalAssetLibrary>(url)); }};
    const auto onLoaded = [=, this] {
        // With two requests for one URL, the first replaces the bytes and starts parsing; the
        // second finds the library here and waits for its signal. Each delivers once, taking
        // _blocker from 2 to 0.
        if (const auto library = getItem<ExternalAssetLibrary>(url))
            return library->isParsed() ? deliverLibrary() : library->onParseCompleteSignal.addOnce(deliverLibrary);
        const auto bytes = getItem<const Bytes>(url);
        if (!bytes)
            return fail(missingLibraryMessage(url));

        const auto library = create<ExternalAssetLibrary>(*bytes, name);
        library->url = url;
        // Stored before parsing, so a later request finds this library instead of building
        // another.
        _items.insert_or_assign(url, library);
        const auto parse = [library = Weak(library), scale, registerAt](const Handler<>& done) {
            library->parseData(done, scale, registerAt);
        };
        create<AsyncFuncProcess>(AsyncFunc(library, parse))->execute(deliverLibrary);
    };
    request(url, {this, onLoaded});
}

void MainGFX::loadZIPLibrary(const std::string& url, const Handler<const Ref<const codec::ZipArchive>&>& callback)
{
    const auto onLoaded = [=, this] {
        if (const auto bytes = getItem<const Bytes>(url)) {
            try {
                _items.insert_or_assign(url, create<const codec::ZipArchive>(*bytes));
            } catch (const codec::CodecError& error) {
                logger().logWarning(fmt::format("Unreadable archive {}: {}", url, error.what()));
                // With the bytes gone, the lookup below finds no archive, yet the request is still
                // answered and counted off.
                disposeItem(url);
            }
        }
        deliver(callback, getItem<const codec::ZipArchive>(url));
    };
    request(url, {this, onLoaded});
}

void MainGFX::loadClipLibrary(const std::string& url, const Handler<const Ref<ClipLib>&>& callback)
{
    const auto onLoaded = [=, this] {
        if (const auto bytes = getItem<const Bytes>(url)) {
            try {
                const auto content =
                    ContentFactory::getContentFromLoader(create<DisplayLoader>(bytes, url), RequestType::CLIP_LIB);
                // std::get throws if the content is of another kind, which the handler below also
                // turns into a failure.
                _items.insert_or_assign(url, Ref<ClipLib>(std::get<Ref<ClipLibObject>>(content)));
            } catch (const std::exception& error) {
                disposeItem(url);
                return fail(fmt::format("Unreadable clip library {}: {}", url, error.what()));
            }
        }
        if (const auto library = getItem<ClipLib>(url))
            deliver(callback, library);
        else
            fail(missingLibraryMessage(url));
    };
    request(url, {this, onLoaded});
}

} // namespace mq::game
