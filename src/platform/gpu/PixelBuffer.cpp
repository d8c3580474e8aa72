/*
 * Holds zeroed pixels in one block, from calloc() when it is small and from mmap() when it is
 * large. The total capacity decides which, so everything that handles the block asks isMapped()
 * again instead of storing the answer. Mapped blocks are also listed in a table shared by all
 * threads, from which largeBuffers() adds up their sizes and resident pages.
 */
#include "platform/gpu/PixelBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mq::gpu {

namespace {

// In bytes, spare room included: 512 x 512 pixels of 4 bytes are just enough to be mapped.
constexpr std::size_t SMALLEST_MAPPED = 1 << 20;

/// The mapped buffers alive, by address, with their sizes. Decoding threads make buffers too, hence the lock.
struct MappedBuffers {
    std::mutex mutex;
    std::unordered_map<const void*, std::size_t> sizes;
};

MappedBuffers& mappedBuffers()
{
    // Never destroyed: buffers held by other statics may go after it.
    static auto* buffers = new MappedBuffers;
    return *buffers;
}

} // namespace

PixelBuffer::PixelBuffer(std::size_t count) : PixelBuffer(count, 0) {}

// Without pixels the spare room is dropped too, so an empty buffer has no block at all.
PixelBuffer::PixelBuffer(std::size_t count, std::size_t spareBytes)
    : _bytes(count * sizeof(std::uint32_t)), _spareBytes(count == 0 ? 0 : spareBytes)
{
    if (_bytes == 0)
        return;
    void* block = isMapped() ? mmap(nullptr, byteCapacity(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                             : std::calloc(1, byteCapacity());
    if (!block || block == MAP_FAILED)
        throw std::bad_alloc();
    _pixels = static_cast<std::uint32_t*>(block);
    if (isMapped()) {
        const std::scoped_lock lock(mappedBuffers().mutex);
        mappedBuffers().sizes.emplace(block, byteCapacity());
    }
}

// Only the pixels count here, so the copy of a mapped buffer with much spare room may itself be a
// small one.
PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(other._bytes / sizeof(std::uint32_t))
{
    prepareToFill();
    if (_bytes > 0)
        std::memcpy(_pixels, other._pixels, _bytes);
}

// The parameter is already a copy or a moved buffer; after the swap it frees the old block as it
// goes.
PixelBuffer& PixelBuffer::operator=(PixelBuffer other) noexcept
{
    swap(other);
    return *this;
}

PixelBuffer::~PixelBuffer()
{
    if (isMapped()) {
        {
            // The entry goes before the block: once unmapped, the address may be handed to another
            // thread, whose emplace() would find the old entry and keep the old size.
            const std::scoped_lock lock(mappedBuffers().mutex);
            mappedBuffers().sizes.erase(_pixels);
        }
        munmap(_pixels, byteCapacity());
    } else {
        std::free(_pixels);
    }
}

void PixelBuffer::prepareToFill()
{
    // Only advice: a kernel that does not know it brings the pages in as they are touched.
    if (isMapped())
        madvise(_pixels, byteCapacity(), MADV_POPULATE_WRITE);
}

void PixelBuffer::giveBack(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounded down, as the page at the end may hold pixels still needed: with pages of 4096 bytes,
    // 10000 bytes give back 8192.
    const std::size_t pages = std::min(bytes, _bytes) / page * page;
    if (isMapped() && pages > 0)
        madvise(_pixels, pages, MADV_DONTNEED);
}

PixelBuffer PixelBuffer::withRoomToGrow(std::size_t count, std::size_t roomCount)
{
    PixelBuffer buffer(count, roomCount * sizeof(std::uint32_t));
    buffer._isRoomClear = true;
    return buffer;
}

bool PixelBuffer::growInto(std::size_t count)
{
    // Only the border between pixels and room moves. With 100 pixels and room for 50, taking 20
    // turns 400 + 200 bytes into 480 + 120; the capacity stays 600, so isMapped() and the size in
    // the table stay right.
    const std::size_t bytes = count * sizeof(std::uint32_t);
    if (!_isRoomClear || _bytes == 0 || bytes > _spareBytes)
        return false;
    _bytes += bytes;
    _spareBytes -= bytes;
    return true;
}

namespace {

/// The pages that a mapped block has never written to take no memory.
std::int64_t residentBytesOf(const void* block, std::size_t size)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // One byte for each page, a page begun at the end included.
    std::vector<unsigned char> pages((size + page - 1) / page);
    if (mincore(const_cast<void*>(block), size, pages.data()) != 0)
        return 0;
    return static_cast<std::int64_t>(
        std::ranges::count_if(pages, [](unsigned char state) { return (state & 1) != 0; }) * page);
}

} // namespace

PixelBuffer::Residency PixelBuffer::largeBuffers()
{
    Residency residency;
    // Held for the whole walk, so that no listed block is unmapped while its pages are counted.
    const std::scoped_lock lock(mappedBuffers().mutex);
    for (const auto& [block, size] : mappedBuffers().sizes) {
        residency.mappedBytes += static_cast<std::int64_t>(size);
        residency.residentBytes += residentBytesOf(block, size);
    }
    return residency;
}

std::int64_t PixelBuffer::residentBytes() const
{
    if (!isMapped())
        return static_cast<std::int64_t>(byteCapacity());
    return residentBytesOf(_pixels, byteCapacity());
}

bool PixelBuffer::operator==(const PixelBuffer& other) const
{
    return _bytes == other._bytes && (_bytes == 0 || std::memcmp(_pixels, other._pixels, _bytes) == 0);
}

void PixelBuffer::swap(PixelBuffer& other) noexcept
{
    std::swap(_pixels, other._pixels);
    std::swap(_bytes, other._bytes);
    std::swap(_spareBytes, other._spareBytes);
    // Travels with the room it describes, or growInto() could hand out bytes that are not zero.
    std::swap(_isRoomClear, other._isRoomClear);
}

bool PixelBuffer::isMapped() const
{
    return byteCapacity() >= SMALLEST_MAPPED;
}

} // namespace mq::gpu
