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
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept { swap(other); }
    PixelBuffer& operator=(PixelBuffer other) noexcept;
    ~PixelBuffer();

    std::uint32_t* data() const { return _pixels; }
    /// Says that every pixel is about to be written, which is faster than meeting the pages one by one.
    void prepareToFill();

    bool operator==(const PixelBuffer& other) const;

private:
    void swap(PixelBuffer& other) noexcept;
    bool isMapped() const;

    std::uint32_t* _pixels = nullptr;
    std::size_t _bytes = 0;
};

} // namespace mq::gpu
