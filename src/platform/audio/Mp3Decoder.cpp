#include "platform/audio/Mp3Decoder.h"

#include "platform/core/Error.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <mpg123.h>
#include <mutex>
#include <span>

namespace mq::audio {

namespace {

/// More than any stream gives: at the lowest bit rate at the device's rate, a byte makes about 22 samples.
constexpr std::size_t MOST_SAMPLES_A_BYTE = 64;

/// The bytes that the decoder reads, as a file that it can seek in, straight from the caller's buffer.
struct InMemory {
    ByteView bytes;
    std::size_t at = 0;
};

mpg123_ssize_t readInMemory(void* handle, void* buffer, std::size_t size)
{
    InMemory& file = *static_cast<InMemory*>(handle);
    const std::size_t count = std::min(size, file.bytes.size() - file.at);
    // Empty bytes may have no buffer at all, and memcpy must not be given a null one.
    if (count > 0)
        std::memcpy(buffer, file.bytes.data() + file.at, count);
    file.at += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t seekInMemory(void* handle, off_t offset, int whence)
{
    InMemory& file = *static_cast<InMemory*>(handle);
    const auto size = static_cast<off_t>(file.bytes.size());
    const off_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(file.at) : size;
    if ((whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) || from + offset < 0 || from + offset > size)
        return -1;
    file.at = static_cast<std::size_t>(from + offset);
    return from + offset;
}

/// Older versions of the decoder library must be set up once before the first decoder; later ones ignore it.
bool setUpDecoders()
{
    static const bool isSetUp = mpg123_init() == MPG123_OK;
    return isSetUp;
}

using Decoder = std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)>;

/// A decoder that gives 16-bit stereo at the device's rate, reading `file`; none when it cannot be opened.
Decoder openDecoder(InMemory& file)
{
    Decoder decoder(nullptr, mpg123_delete);
    if (!setUpDecoders())
        return decoder;
    int error = MPG123_OK;
    decoder.reset(mpg123_new(nullptr, &error));
    if (!decoder)
        return decoder;
    mpg123_handle* handle = decoder.get();
    // A damaged stream is left to the loader, which reports it with the sound's name or decodes past the damage in
    // its own way: here a bad frame stops the decoding instead of a search for the next one.
    const bool isOpen = mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0) == MPG123_OK &&
                        mpg123_format_none(handle) == MPG123_OK &&
                        mpg123_format(handle, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
                        mpg123_replace_reader_handle(handle, readInMemory, seekInMemory, nullptr) == MPG123_OK &&
                        mpg123_open_handle(handle, &file) == MPG123_OK;
    if (!isOpen)
        decoder.reset();
    return decoder;
}

/// Whether the stream's own samples are what the device takes, so that no conversion would touch them.
bool isAtDeviceFormat(mpg123_handle* decoder)
{
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    mpg123_frameinfo2 frame{};
    return mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK &&
           mpg123_info2(decoder, &frame) == MPG123_OK && frame.rate == SAMPLE_RATE && frame.mode != MPG123_M_MONO;
}

/// SDL_mixer's decoders set themselves up on first use and are not written to run side by side, so one sound is
/// decoded by its loader at a time.
std::mutex& loaderInUse()
{
    static std::mutex inUse;
    return inUse;
}

} // namespace

/// A decoder over bytes that it reads in place, at the device's format.
struct StraightDecoder::Reading {
    InMemory file;
    Decoder decoder{nullptr, mpg123_delete};
    bool hasFailed = false;
    bool hasEnded = false;
};

std::unique_ptr<StraightDecoder> StraightDecoder::open(ByteView mp3)
{
    auto reading = std::make_unique<Reading>();
    reading->file.bytes = mp3;
    reading->decoder = openDecoder(reading->file);
    if (!reading->decoder || !isAtDeviceFormat(reading->decoder.get()))
        return nullptr;
    return std::unique_ptr<StraightDecoder>(new StraightDecoder(std::move(reading)));
}

StraightDecoder::StraightDecoder(std::unique_ptr<Reading> reading) : _reading(std::move(reading)) {}

StraightDecoder::~StraightDecoder() = default;

std::size_t StraightDecoder::read(std::span<std::int16_t> part)
{
    Reading& reading = *_reading;
    while (!reading.hasEnded) {
        std::size_t bytes = 0;
        const int result = mpg123_read(reading.decoder.get(), part.data(), part.size_bytes(), &bytes);
        reading.hasEnded = result != MPG123_OK;
        reading.hasFailed = result != MPG123_OK && result != MPG123_DONE;
        // Samples that came with an error are kept, as a whole decoding would have kept them before it gave up.
        if (bytes > 0)
            return bytes / sizeof part[0];
    }
    return 0;
}

bool StraightDecoder::hasFailed() const
{
    return _reading->hasFailed;
}

std::optional<std::size_t> StraightDecoder::claimedSamples() const
{
    const off_t frames = mpg123_length(_reading->decoder.get());
    return frames > 0 ? std::optional(static_cast<std::size_t>(frames) * STEREO) : std::nullopt;
}

namespace {

/// Hands each part of a straight decoding to `take`; false where the decoding gives nothing or fails.
template <typename Take> bool decodeStraight(StraightDecoder& decoder, Take take)
{
    std::array<std::int16_t, 8192> part{};
    std::size_t total = 0;
    while (const std::size_t count = decoder.read(part)) {
        take(std::span<const std::int16_t>(part).first(count));
        total += count;
    }
    return !decoder.hasFailed() && total >= STEREO;
}

} // namespace

std::optional<Samples> decodeMp3AtDeviceRate(ByteView mp3)
{
    const std::unique_ptr<StraightDecoder> decoder = StraightDecoder::open(mp3);
    if (!decoder)
        return std::nullopt;

    Samples samples;
    // The length that the first frame gives takes the samples' room at once, so that they are not copied as they
    // grow. Measuring the whole stream instead would be exact even where the first frame is wrong, but it also
    // changes where a cut stream ends. A damaged first frame may claim any length, so the room never passes what the
    // bytes could hold.
    if (const std::optional<std::size_t> claimed = decoder->claimedSamples())
        samples.reserve(std::min(*claimed, mp3.size() * MOST_SAMPLES_A_BYTE));
    if (!decodeStraight(*decoder, [&](std::span<const std::int16_t> part) {
            samples.insert(samples.end(), part.begin(), part.end());
        }))
        return std::nullopt;
    // The sound keeps its samples as long as it lives: room that a wrong first frame claimed, or that the samples
    // grew into without one, is given back, a copy only for such a stream.
    if (samples.capacity() > samples.size())
        samples.shrink_to_fit();
    return samples;
}

std::optional<std::size_t> measureMp3AtDeviceRate(ByteView mp3)
{
    const std::unique_ptr<StraightDecoder> decoder = StraightDecoder::open(mp3);
    std::size_t total = 0;
    if (!decoder || !decodeStraight(*decoder, [&](std::span<const std::int16_t> part) { total += part.size(); }))
        return std::nullopt;
    return total;
}

Samples decodeMp3WithLoader(ByteView mp3, std::string_view name)
{
    const std::scoped_lock lock(loaderInUse());
    // The mixer does not close its source on every failure, so the source stays ours to close.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(source.get(), SDL_FALSE),
                                                                 Mix_FreeChunk);
    if (!chunk)
        throw Error(fmt::format("Can't decode sound {}: {}", name, Mix_GetError()));
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return Samples(first, first + chunk->alen / sizeof *first);
}

Samples decodeMp3(ByteView mp3, std::string_view name)
{
    if (std::optional<Samples> samples = decodeMp3AtDeviceRate(mp3))
        return std::move(*samples);
    return decodeMp3WithLoader(mp3, name);
}

} // namespace mq::audio
