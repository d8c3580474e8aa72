#pragma once

#include "game/lib/ItemLibrary.h"

namespace mq::game {

/// A downloadable archive.
struct FileLibItem {
    void load(const DataProxy& data);

    int id = 0;
    std::string name;
    /// The archive's address.
    std::string fileName;
};

class FileLibrary final : public ItemLibrary<FileLibrary, FileLibItem> {
public:
    using ItemLibrary::ItemLibrary;
};

} // namespace mq::game
