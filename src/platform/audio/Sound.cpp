#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <alsa/error.h>
#include <cmath>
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
    Mix_HookMusic(fillDeviceBuffer, nullptr);
    return true;
}

bool hasDevice()
{
    static const bool isOpen = openDevice();
    return isOpen;
}

} // namespace

Ref<Sound> Sound::fromMp3(ByteView mp3, std::string_view name)
{
    const Ref<Sound> sound = create<Sound>();
    if (mp3.empty() || !hasDevice())
        return sound;

    // The mixer does not close its source on every failure, so the source stays ours to close.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(source.get(), SDL_FALSE),
                                                                 Mix_FreeChunk);
    if (!chunk)
        throw Error(fmt::format("Can't decode sound {}: {}", name, Mix_GetError()));
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    sound->_samples = std::make_shared<const Samples>(first, first + chunk->alen / sizeof *first);
    return sound;
}

double Sound::length() const
{
    return 1000.0 * static_cast<double>(samples().size() / STEREO) / SAMPLE_RATE;
}

std::span<const std::int16_t> Sound::samples() const
{
    return _samples ? *_samples : std::span<const std::int16_t>();
}

Ref<SoundChannel> Sound::play(double startMilliseconds, int repeatCount, double volume) const
{
    if (length() == 0 || std::ssize(SoundChannel::playing()) >= SoundChannel::MAX_CHANNELS)
        return nullptr;

    const std::size_t lastFrame = _samples->size() / STEREO - 1;
    const double start = startMilliseconds > 0 ? std::min(startMilliseconds, length()) : 0;
    const std::size_t firstFrame = std::min(static_cast<std::size_t>(start * SAMPLE_RATE / 1000), lastFrame);
    const int plays = std::max(1, repeatCount);
    const Mixer::VoiceId voice = mixer().start(_samples, firstFrame * STEREO, plays, volume);

    runtime::onPhase(runtime::Phase::Io).addHandlerIfNotExists(&SoundChannel::completeEnded);
    return SoundChannel::playing().emplace_back(create<SoundChannel>(voice, length(), start, plays));
}

SoundChannel::SoundChannel(std::uint64_t voice, double length, double start, int plays)
    : _voice(voice), _length(length), _end(length * plays), _progress(start), _since(runtime::getTimer())
{
}

std::vector<Ref<SoundChannel>>& SoundChannel::playing()
{
    static std::vector<Ref<SoundChannel>> channels;
    return channels;
}

void SoundChannel::completeEnded()
{
    const auto hasEnded = [](const Ref<SoundChannel>& channel) { return channel->progress() >= channel->_end; };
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
    return _isPlaying ? _progress + static_cast<double>(runtime::getTimer() - _since) : _progress;
}

double SoundChannel::position() const
{
    const double reached = progress();
    return reached >= _end ? _length : std::fmod(reached, _length);
}

void SoundChannel::setVolume(double volume)
{
    mixer().setVolume(_voice, volume);
}

void SoundChannel::stop()
{
    // As on completion, a tail that is still on its way to the device is not cut off.
    if (progress() < _end)
        mixer().stop(_voice);
    release();
}

void SoundChannel::release()
{
    _progress = progress();
    _isPlaying = false;
    std::erase(playing(), this);
}

} // namespace mq::audio
