#pragma once

#include "game/gfx/BaseGFX.h"

#include <optional>

namespace mq::display {
class ITextureManager;
}

namespace mq::game {

/// The asset loader (`GameSYS::gfx`): turns downloads into asset libraries, sound packs and clip libraries.
class MainGFX : public BaseGFX {
public:
    using LibraryHandler = Handler<const Ref<display::ExternalAssetLibrary>&>;

    /// A library could not be had. Its request is never answered, and the game ends in the fatal-error box.
    Signal onFailure;

    /// Of several requests for one address, the first decides the name, the scale and the registration.
    void loadAssetLibrary(const std::string& url, const LibraryHandler& callback = {},
                          const std::optional<std::string>& name = {}, double scale = 1,
                          const Ref<display::ITextureManager>& registerAt = {});
    /// A failure gives an empty archive: the game can do without a sound.
    void loadZIPLibrary(const std::string& url, const Handler<const Ref<const codec::ZipArchive>&>& callback = {});
    void loadClipLibrary(const std::string& url, const Handler<const Ref<ClipLib>&>& callback = {});
    void nullifyItems() { _items.clear(); }

    bool isComplete() const override { return BaseGFX::isComplete() && _blocker == 0; }

private:
    void request(const std::string& url, const Handler<>& onLoaded);
    template <class T> void deliver(const Handler<const Ref<T>&>& callback, const Ref<T>& item);
    void fail(const std::string& message);
    void decrimentBlocker();

    /// The requests that have not been answered yet.
    int _blocker = 0;
};

} // namespace mq::game
