/*
 * Reads and writes ZIP archives in memory through libzip, whose sources are reference-counted.
 * Each ZipSource owns one reference; when libzip takes that over, another is added, so the handle
 * can still free its own. Writing only gathers the entries at first: libzip reads and deflates
 * them in zip_close, and the finished bytes are then read back from the target source.
 */
#include "platform/codec/Zip.h"

#include "platform/core/ScopeExit.h"

#include <fmt/format.h>
#include <zip.h>

namespace mq::codec {

namespace {

using ZipHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using ZipSource = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

/// 1980-01-01, the first day that the format can express.
constexpr zip_uint16_t FIRST_DOS_DATE = 1 << 5 | 1;
/// The end-of-directory record alone, which libzip declines to write.
constexpr std::uint8_t EMPTY_ARCHIVE[22] = {'P', 'K', 5, 6};

void requireZip(bool succeeded, std::string_view what)
{
    if (!succeeded)
        throw CodecError(fmt::format("ZIP: cannot {}", what));
}

ZipSource sourceOver(ByteView bytes)
{
    // The 0 leaves the memory with the caller: libzip does not free it, so the bytes must outlive
    // the source.
    ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    requireZip(source != nullptr, "allocate a buffer");
    return source;
}

ZipHandle openZip(const ZipSource& source, int flags)
{
    ZipHandle archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    requireZip(archive != nullptr, "open the archive");
    // The archive has taken over one reference.
    zip_source_keep(source.get());
    return archive;
}

void addEntry(zip_t* archive, const ZipEntry& entry)
{
    const ZipSource source = sourceOver(entry.content);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // A failed add leaves the reference with source, so another is added only after this check.
    requireZip(index >= 0, "add " + entry.name);
    zip_source_keep(source.get());
    requireZip(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 0) == 0 &&
                   zip_file_set_dostime(archive, index, 0, FIRST_DOS_DATE, 0) == 0,
               "describe " + entry.name);
}

Bytes contentOf(const ZipSource& source)
{
    zip_stat_t stat;
    requireZip(zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0, "read the result");
    const ScopeExit close([&] { zip_source_close(source.get()); });
    Bytes bytes(stat.size);
    requireZip(zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "read the result");
    return bytes;
}

} // namespace

// _bytes is filled first and destroyed last, since the archive reads from it for as long as it is
// open.
ZipArchive::ZipArchive(Bytes bytes) : _bytes(std::move(bytes)), _archive(openZip(sourceOver(_bytes), ZIP_RDONLY))
{
    // libzip can take zero bytes for an archive without entries, so they are refused here.
    requireZip(!_bytes.empty(), "open an empty file");
}

std::vector<std::string> ZipArchive::entryNames() const
{
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(_archive.get(), 0); ++i) {
        const char* name = zip_get_name(_archive.get(), i, 0);
        requireZip(name != nullptr, "read a name");
        names.emplace_back(name);
    }
    return names;
}

std::optional<Bytes> ZipArchive::read(const std::string& name) const
{
    zip_stat_t stat;
    if (zip_stat(_archive.get(), name.c_str(), 0, &stat) != 0)
        return std::nullopt;
    // Checked before the buffer is allocated, as the size is only what the archive states.
    requireZip(stat.size <= MAX_DECODED_SIZE, "hold " + name);
    zip_file_t* file = zip_fopen_index(_archive.get(), stat.index, 0);
    requireZip(file != nullptr, "open " + name);
    const ScopeExit close([&] { zip_fclose(file); });

    Bytes content(stat.size);
    // The second read must return 0: 1 would mean more data than the stated size, and -1 a failure
    // such as a wrong checksum.
    std::uint8_t beyond = 0;
    // The checksum is only compared once a read meets the end.
    requireZip(zip_fread(file, content.data(), content.size()) == std::ssize(content) &&
                   zip_fread(file, &beyond, 1) == 0,
               "read " + name);
    return content;
}

Bytes writeZip(const std::vector<ZipEntry>& entries)
{
    if (entries.empty())
        return {std::begin(EMPTY_ARCHIVE), std::end(EMPTY_ARCHIVE)};
    // Starts empty and receives the archive; this handle's own reference keeps the result readable
    // once the archive is gone.
    const ZipSource target = sourceOver({});
    ZipHandle archive = openZip(target, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries)
        addEntry(archive.get(), entry);
    // zip_close frees the archive only when it succeeds. After a failure the handle still owns and
    // discards it; after success it must let go, or the archive would be freed twice.
    requireZip(zip_close(archive.get()) == 0, "write the archive");
    std::ignore = archive.release();
    return contentOf(target);
}

} // namespace mq::codec
