#include "platform/audio/MusicStream.h"

#include "platform/audio/Mp3Decoder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace mq::audio {

namespace {

constexpr std::size_t RING_SAMPLES = MusicStream::RING_FRAMES * STEREO;

/// How often the filling thread looks at the rings: well within what a ring holds, so that a busy machine that
/// wakes it late still finds music left in each.
constexpr auto FILL_PERIOD = std::chrono::milliseconds(40);

std::atomic<std::int64_t>& liveRingBytes()
{
    static std::atomic<std::int64_t> bytes = 0;
    return bytes;
}

} // namespace

MusicStream::MusicStream(std::shared_ptr<const Bytes> mp3, std::size_t samples, std::size_t offset, int plays)
    : _mp3(std::move(mp3)), _size(samples), _offset(offset), _plays(plays),
      _ring(std::make_unique_for_overwrite<std::int16_t[]>(RING_SAMPLES)), _skip(offset), _playsLeft(plays)
{
    liveRingBytes() += static_cast<std::int64_t>(RING_SAMPLES * sizeof(std::int16_t));
}

MusicStream::~MusicStream()
{
    liveRingBytes() -= static_cast<std::int64_t>(RING_SAMPLES * sizeof(std::int16_t));
}

std::int64_t MusicStream::ringBytes()
{
    return liveRingBytes().load();
}

bool MusicStream::fill(std::size_t parts)
{
    std::array<std::int16_t, PART_SAMPLES> part{};
    // A stream that the device has let go of is decoded no further: the game may switch tracks many times in a row.
    while (parts > 0 && room() >= part.size() && !isAbandoned()) {
        if (!_isInPlay && !beginPlay())
            return false;
        std::size_t count = _decoder ? _decoder->read(part) : 0;
        // A stream that ends or fails early plays silence to the end of its length.
        if (count == 0) {
            count = std::min(part.size(), _size - _decodedInPlay);
            std::fill_n(part.begin(), count, 0);
        }
        count = std::min(count, _size - _decodedInPlay);
        _decodedInPlay += count;
        const std::size_t skipped = std::min(count, _skip);
        _skip -= skipped;
        if (skipped < count) {
            write(std::span(part).subspan(skipped, count - skipped));
            --parts;
        }
        if (_decodedInPlay == _size) {
            _isInPlay = false;
            _decoder.reset();
        }
    }
    return _isInPlay || _playsLeft > 0;
}

bool MusicStream::beginPlay()
{
    if (_playsLeft <= 0 || _size == 0)
        return false;
    --_playsLeft;
    _decodedInPlay = 0;
    _isInPlay = true;
    // The stream was measured as decoding cleanly before; should it not open now, the play is its length of silence.
    _decoder = StraightDecoder::open(*_mp3);
    return true;
}

void MusicStream::write(std::span<const std::int16_t> samples)
{
    const std::size_t written = _written.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < samples.size(); ++i)
        _ring[(written + i) % RING_SAMPLES] = samples[i];
    _written.store(written + samples.size(), std::memory_order_release);
}

std::size_t MusicStream::room() const
{
    return RING_SAMPLES - (_written.load(std::memory_order_relaxed) - _read.load(std::memory_order_acquire));
}

std::span<const std::int16_t> MusicStream::readable(std::size_t most) const
{
    const std::size_t read = _read.load(std::memory_order_relaxed);
    const std::size_t filled = _written.load(std::memory_order_acquire) - read;
    const std::size_t at = read % RING_SAMPLES;
    return {_ring.get() + at, std::min({most, filled, RING_SAMPLES - at})};
}

void MusicStream::consume(std::size_t count)
{
    _read.store(_read.load(std::memory_order_relaxed) + count, std::memory_order_release);
}

struct StreamFeeder::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::shared_ptr<MusicStream>> streams;
    bool isStopping = false;
    /// A stream came while the rings were being filled.
    bool hasNew = false;
    std::thread thread;
};

StreamFeeder& StreamFeeder::instance()
{
    static StreamFeeder feeder;
    return feeder;
}

StreamFeeder::StreamFeeder() : _shared(std::make_unique<Shared>()) {}

StreamFeeder::~StreamFeeder()
{
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->isStopping = true;
    }
    _shared->wake.notify_one();
    if (_shared->thread.joinable())
        _shared->thread.join();
}

void StreamFeeder::add(std::shared_ptr<MusicStream> stream)
{
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->streams.push_back(std::move(stream));
        _shared->hasNew = true;
        if (!_shared->thread.joinable())
            _shared->thread = std::thread([this] { run(); });
    }
    _shared->wake.notify_one();
}

void StreamFeeder::run()
{
    std::vector<std::shared_ptr<MusicStream>> streams;
    std::unique_lock lock(_shared->mutex);
    while (!_shared->isStopping) {
        // The device's thread marks a stream abandoned only after it has let go of it, so the last hold, and the
        // freeing of the ring and the decoder, are here and never on that thread.
        std::erase_if(_shared->streams, [](const auto& stream) { return stream->isAbandoned(); });
        streams = _shared->streams;
        lock.unlock();
        for (const auto& stream : streams)
            stream->fill();
        streams.clear();
        lock.lock();
        _shared->wake.wait_for(lock, FILL_PERIOD, [&] { return _shared->hasNew || _shared->isStopping; });
        _shared->hasNew = false;
    }
}

} // namespace mq::audio
