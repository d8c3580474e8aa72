#pragma once

#include <cstddef>
#include <cstdint>

namespace mq::gpu {

/// A block of pixels that start out as 0. A large one takes memory only for the pages that are written, and gives it
/// back to the system when it goes: most of a text atlas stays empty for ever.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(std::size_t count);
    /// With `spareBytes` of room after the pixels, which a decoder may use while it fills them. The spare room is no
    /// part of the pixels: copies and comparisons leave it out.
    PixelBuffer(std::size_t count, std::size_t spareBytes);
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept { swap(other); }
    PixelBuffer& operator=(PixelBuffer other) noexcept;
    ~PixelBuffer();

    std::uint32_t* data() const { return _pixels; }
    /// The pixels and the spare room after them.
    std::uint8_t* bytes() const { return reinterpret_cast<std::uint8_t*>(_pixels); }
    std::size_t byteCapacity() const { return _bytes + _spareBytes; }
    /// Gives the memory of the first `bytes` back to the system, in whole pages, once the pixels there have been copied
    /// to where they are needed: they read as 0 from then on. A small buffer, which is not mapped, keeps it.
    void giveBack(std::size_t bytes);
    /// Says that every pixel is about to be written, which is faster than meeting the pages one by one.
    void prepareToFill();
    /// With room after the pixels for `roomCount` more, which nothing may write to but growInto(): it stays zero, and
    /// takes memory only once written.
    static PixelBuffer withRoomToGrow(std::size_t count, std::size_t roomCount);
    /// Takes `count` more pixels, zero, from the room that withRoomToGrow() made. False, and no change, when the room
    /// is too small or there is none.
    bool growInto(std::size_t count);

    /// Bytes of the large buffers alive now that are in memory, and their whole size: for a look at what holds memory.
    struct Residency {
        std::int64_t residentBytes = 0;
        std::int64_t mappedBytes = 0;
    };
    static Residency largeBuffers();
    /// Of this buffer's pixels and spare room, what is in memory: for a large one, the pages written so far.
    std::int64_t residentBytes() const;

    bool operator==(const PixelBuffer& other) const;

private:
    void swap(PixelBuffer& other) noexcept;
    bool isMapped() const;

    std::uint32_t* _pixels = nullptr;
    std::size_t _bytes = 0;
    std::size_t _spareBytes = 0;
    /// Whether the spare room is still as it was mapped, all zero.
    bool _isRoomClear = false;
};

} // namespace mq::gpu
