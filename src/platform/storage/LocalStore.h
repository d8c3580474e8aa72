#pragma once

#include "platform/core/Value.h"
#include "platform/storage/Folders.h"

namespace mq::storage {

/// A small named key-value store that survives restarts, kept as one JSON file in the storage folder.
///
/// It holds nothing in memory, so all users of one name see the same values. A damaged file reads as empty.
class LocalStore {
public:
    explicit LocalStore(std::string_view name);

    /// Absent when the key was never set.
    Value get(std::string_view key) const;
    /// Writes the store out at once; an absent value removes the key. Throws FileError.
    void set(std::string_view key, Value value) const;

private:
    Value load() const;

    Path _file;
};

} // namespace mq::storage
