#pragma once

#include "platform/codec/CodecError.h"
#include "platform/core/Bytes.h"

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace mq::codec {

/// A ZIP archive held in memory. Entries are inflated when they are read.
class ZipArchive {
public:
    /// Throws CodecError when the bytes are not an archive.
    explicit ZipArchive(Bytes bytes);

    /// In the order of the archive.
    std::vector<std::string> entryNames() const;
    /// Nothing when there is no such entry. Throws CodecError when it is damaged or absurdly large.
    std::optional<Bytes> read(const std::string& name) const;

private:
    Bytes _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

struct ZipEntry {
    std::string name;
    Bytes content;
};

/// An archive of deflated entries in the given order. They carry a fixed date, so equal input gives equal bytes.
Bytes writeZip(const std::vector<ZipEntry>& entries);

} // namespace mq::codec
