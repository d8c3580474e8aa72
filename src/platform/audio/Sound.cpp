#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/MusicStream.h"
#include "platform/codec/DecodeTask.h"
#include "platform/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <alsa/error.h>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace mq::audio {

namespace {

/// About 23 ms: a click is still heard as the finger lifts.
constexpr int BUFFER_FRAMES = 1024;

Mixer& mixer()
{
    static Mixer instance;
    return instance;
}

void fillDeviceBuffer(void*, Uint8* stream, int length)
{
    mixer().mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

/// The device's thread goes on asking for buffers while the program ends, and the mixer goes with the other statics.
void disconnectDevice()
{
    Mix_HookMusic(nullptr, nullptr);
}

/// ALSA writes every failed probe to stderr itself (eight lines on a machine without a sound card); the one line
/// below says all that a player needs.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool openDevice()
{
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) != 0) {
        fmt::print(stderr, "No sound: {}\n", SDL_GetError());
        return false;
    }
    // The mixer is made before the cut-off is registered, so that at exit the cut-off comes first.
    mixer();
    Mix_HookMusic(fillDeviceBuffer, nullptr);
    std::atexit(disconnectDevice);
    return true;
}

bool hasDevice()
{
    static const bool isOpen = openDevice();
    return isOpen;
}

/// What a streamed playback decodes before it starts, on the thread that starts it: about a tenth of a second, which
/// covers the device's next buffers until the filling thread takes over. A playback from the middle decodes up to
/// there as well (about 3 ms a second of music), so that it starts where and when it would from held samples.
constexpr std::size_t PARTS_BEFORE_START = 4;

/// In milliseconds.
double lengthOf(std::size_t samples)
{
    const std::size_t frames = samples / STEREO;
    return 1000.0 * static_cast<double>(frames) / SAMPLE_RATE;
}

/// The first sample of the frame at `start` milliseconds, which lie within the sound of `samples` samples.
std::size_t sampleAt(std::size_t samples, double start)
{
    const std::size_t lastFrame = samples / STEREO - 1;
    return std::min(static_cast<std::size_t>(start * SAMPLE_RATE / 1000), lastFrame) * STEREO;
}

} // namespace

/// The samples to play, or the bytes to stream them from.
struct Track {
    std::shared_ptr<const Samples> samples;
    std::shared_ptr<const Bytes> mp3;
    /// The samples in a play of the stream; 0 when the samples are held.
    std::size_t streamed = 0;

    std::size_t size() const { return streamed > 0 ? streamed : samples->size(); }

    /// The streamed playback has decoded its start by the time its voice starts.
    Mixer::VoiceId play(std::size_t offset, int plays, double volume) const
    {
        if (streamed == 0)
            return mixer().start(samples, offset, plays, volume);
        auto stream = std::make_shared<MusicStream>(mp3, streamed, offset, plays);
        stream->fill(PARTS_BEFORE_START);
        StreamFeeder::instance().add(stream);
        return mixer().start(std::move(stream), volume);
    }
};

/// The decoding thread fills `decoded`; the frame reads it only once the task is done.
struct PendingSamples {
    std::shared_ptr<codec::DecodeTask> task;
    std::shared_ptr<Track> decoded = std::make_shared<Track>();
    std::shared_ptr<Samples> samples = std::make_shared<Samples>();
    std::shared_ptr<const Track> taken;

    bool isDone() const { return task->isDone(); }

    /// Waits for the decoding. The first call after a failure throws it; later ones give no samples.
    std::shared_ptr<const Track> take()
    {
        if (!taken) {
            std::exception_ptr failure;
            try {
                task->finish();
            } catch (...) {
                failure = std::current_exception();
            }
            decoded->samples = std::make_shared<const Samples>(std::move(*samples));
            // A stream decoded whole plays from its samples alone.
            if (decoded->streamed == 0)
                decoded->mp3.reset();
            taken = decoded;
            if (failure)
                std::rethrow_exception(failure);
        }
        return taken;
    }
};

Ref<Sound> Sound::fromMp3(ByteView mp3, std::string_view name)
{
    const Ref<Sound> sound = create<Sound>();
    if (mp3.empty() || !hasDevice())
        return sound;

    auto decoding = std::make_shared<PendingSamples>();
    decoding->task = codec::DecodeTask::start([samples = decoding->samples, mp3 = Bytes(mp3.begin(), mp3.end()),
                                               name = std::string(name)] { *samples = decodeMp3(mp3, name); });
    sound->_decoding = std::move(decoding);
    if (runtime::isVirtualTime())
        sound->settle();
    return sound;
}

Ref<Sound> Sound::streamMp3(ByteView mp3, std::string_view name)
{
    const Ref<Sound> sound = create<Sound>();
    if (mp3.empty() || !hasDevice())
        return sound;

    auto decoding = std::make_shared<PendingSamples>();
    decoding->decoded->mp3 = std::make_shared<const Bytes>(mp3.begin(), mp3.end());
    // A stream that does not decode cleanly at the device's format is decoded whole, converted or past its damage
    // as the loader does it, and held like a short sound.
    decoding->task =
        codec::DecodeTask::start([track = decoding->decoded, samples = decoding->samples, name = std::string(name)] {
            if (const std::optional<std::size_t> size = measureMp3AtDeviceRate(*track->mp3))
                track->streamed = *size;
            else
                *samples = decodeMp3WithLoader(*track->mp3, name);
        });
    sound->_decoding = std::move(decoding);
    if (runtime::isVirtualTime())
        sound->settle();
    return sound;
}

bool Sound::isDecoding() const
{
    return _decoding && !_decoding->isDone();
}

void Sound::settle() const
{
    // Whether it succeeds or not, the decoding is over: a sound that failed stays empty.
    if (_decoding)
        _track = std::exchange(_decoding, nullptr)->take();
}

bool Sound::isEmpty() const
{
    return !_track || _track->size() == 0;
}

double Sound::length() const
{
    settle();
    return isEmpty() ? 0 : lengthOf(_track->size());
}

std::span<const std::int16_t> Sound::samples() const
{
    settle();
    return _track && _track->streamed == 0 ? *_track->samples : std::span<const std::int16_t>();
}

bool Sound::isStreamed() const
{
    settle();
    return _track && _track->streamed > 0;
}

std::int64_t Sound::heldBytes() const
{
    settle();
    if (!_track)
        return 0;
    return static_cast<std::int64_t>(_track->samples->size() * sizeof(std::int16_t) +
                                     (_track->mp3 ? _track->mp3->size() : 0));
}

Ref<SoundChannel> Sound::play(double startMilliseconds, int repeatCount, double volume) const
{
    if (isDecoding()) {
        if (std::ssize(SoundChannel::playing()) >= SoundChannel::MAX_CHANNELS)
            return nullptr;
        runtime::onPhase(runtime::Phase::Io).addHandlerIfNotExists(&SoundChannel::completeEnded);
        return SoundChannel::playing().emplace_back(
            create<SoundChannel>(_decoding, std::max(0.0, startMilliseconds), repeatCount, volume));
    }
    if (length() == 0 || std::ssize(SoundChannel::playing()) >= SoundChannel::MAX_CHANNELS)
        return nullptr;

    const double start = startMilliseconds > 0 ? std::min(startMilliseconds, length()) : 0;
    const int plays = std::max(1, repeatCount);
    const Mixer::VoiceId voice = _track->play(sampleAt(_track->size(), start), plays, volume);

    runtime::onPhase(runtime::Phase::Io).addHandlerIfNotExists(&SoundChannel::completeEnded);
    return SoundChannel::playing().emplace_back(create<SoundChannel>(voice, length(), start, plays));
}

SoundChannel::SoundChannel(std::uint64_t voice, double length, double start, int plays)
    : _voice(voice), _length(length), _end(length * plays), _progress(start), _since(runtime::getTimer())
{
}

SoundChannel::SoundChannel(std::shared_ptr<PendingSamples> samples, double start, int plays, double volume)
    : _voice(0), _length(0), _end(0), _progress(start), _since(runtime::getTimer()), _waitingFor(std::move(samples)),
      _plays(std::max(1, plays)), _volume(volume)
{
}

std::vector<Ref<SoundChannel>>& SoundChannel::playing()
{
    static std::vector<Ref<SoundChannel>> channels;
    return channels;
}

void SoundChannel::startDecoded()
{
    const auto isDecoded = [](const Ref<SoundChannel>& channel) {
        return channel->_waitingFor && channel->_waitingFor->isDone();
    };
    for (auto left = playing().size(); left > 0; --left) {
        const auto decoded = std::ranges::find_if(playing(), isDecoded);
        if (decoded == playing().end())
            return;
        const Ref<SoundChannel> channel = *decoded;
        // A sound that could not be decoded, or has no samples, ends its playback without completing it.
        channel->release();
        const std::shared_ptr<PendingSamples> pending = std::exchange(channel->_waitingFor, nullptr);
        runtime::guarded([&] {
            const std::shared_ptr<const Track> track = pending->take();
            if (track->size() < STEREO)
                return;
            const double length = lengthOf(track->size());
            channel->_progress = std::min(channel->_progress, length);
            channel->begin(track->play(sampleAt(track->size(), channel->_progress), channel->_plays, channel->_volume),
                           length);
        });
    }
}

void SoundChannel::begin(std::uint64_t voice, double length)
{
    _voice = voice;
    _length = length;
    _end = length * _plays;
    _since = runtime::getTimer();
    _isPlaying = true;
    playing().emplace_back(this);
}

void SoundChannel::completeEnded()
{
    startDecoded();
    const auto hasEnded = [](const Ref<SoundChannel>& channel) {
        return !channel->_waitingFor && channel->progress() >= channel->_end;
    };
    for (auto left = playing().size(); left > 0; --left) {
        const auto ended = std::ranges::find_if(playing(), hasEnded);
        if (ended == playing().end())
            return;
        // The voice is left to run out: the device lags a buffer behind the clock.
        const Ref<SoundChannel> channel = *ended;
        channel->release();
        channel->onComplete.send();
    }
}

double SoundChannel::progress() const
{
    return _isPlaying && !_waitingFor ? _progress + static_cast<double>(runtime::getTimer() - _since) : _progress;
}

double SoundChannel::position() const
{
    if (_length == 0)
        return _progress;
    const double reached = progress();
    return reached >= _end ? _length : std::fmod(reached, _length);
}

void SoundChannel::setVolume(double volume)
{
    _volume = volume;
    if (!_waitingFor)
        mixer().setVolume(_voice, volume);
}

void SoundChannel::stop()
{
    // As on completion, a tail that is still on its way to the device is not cut off.
    if (!_waitingFor && progress() < _end)
        mixer().stop(_voice);
    release();
    _waitingFor = nullptr;
}

void SoundChannel::release()
{
    _progress = progress();
    _isPlaying = false;
    std::erase(playing(), this);
}

} // namespace mq::audio
