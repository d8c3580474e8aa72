#pragma once

#include "game/lib/ItemLibrary.h"
#include "platform/core/Bytes.h"

namespace mq::game {

/// A sound: one entry of an archive of the file library.
struct SoundLibItem {
    void load(const DataProxy& data);
    /// The encoded sound; empty while its archive has not been fetched, or when the archive lacks it.
    Bytes getSoundBA() const;

    int id = 0;
    int fileId = 0;
    /// The entry's name in the archive.
    std::string name;
    double volume = 1;
    bool preloadOnBattle = false;
    bool preloadOnStart = false;
};

class SoundLibrary final : public ItemLibrary<SoundLibrary, SoundLibItem> {
public:
    using ItemLibrary::ItemLibrary;
};

} // namespace mq::game
