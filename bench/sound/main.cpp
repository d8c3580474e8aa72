// How the battle sounds, from the game's own mixer: the effects' level over the music's, how their energy splits
// around 250 Hz, the click when the music is switched off and on, and the peak of a crowd of effects.
//
// With `--round FILE` it plays a round of music instead, from the menu through a battle and its overtime back to the
// menu, through the sound device (SDL's dummy one will do) as the game plays it, and writes what the device was given
// to FILE: raw 16-bit samples, left and right in turn. Each step is taken between the same two buffers of the device,
// so two builds that play alike write the same bytes.
#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/Sound.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>

namespace {

using namespace mq;
using audio::Mixer;
using audio::Samples;

struct Library {
    std::map<int, std::shared_ptr<const Samples>> samples;
    std::map<int, double> volume;
};

Library load(const std::filesystem::path& content)
{
    std::vector<codec::ZipArchive> packs;
    for (const auto& entry : std::filesystem::directory_iterator(content / "sounds"))
        packs.emplace_back(storage::readFile(entry.path()));
    Library library;
    const Value items = parseJson(asText(storage::readFile("content/data/sound.json")));
    for (const Value& item : items.items()) {
        const int id = item["id"].toInt();
        for (const codec::ZipArchive& pack : packs)
            if (const auto mp3 = pack.read(item["name"].toString())) {
                const auto sound = audio::Sound::fromMp3(*mp3);
                library.samples[id] = std::make_shared<Samples>(sound->samples().begin(), sound->samples().end());
            }
        library.volume[id] = item["volume"].toNumber();
    }
    return library;
}

Samples render(Mixer& mixer, double seconds)
{
    Samples output(static_cast<std::size_t>(seconds * audio::SAMPLE_RATE) * audio::STEREO);
    // In the device's own buffers of 1024 frames.
    for (std::size_t at = 0; at < output.size(); at += 2048)
        mixer.mix(std::span(output).subspan(at, std::min<std::size_t>(2048, output.size() - at)));
    return output;
}

double energy(const Samples& samples)
{
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += double(sample) * sample;
    return sum;
}

double decibels(double ratio)
{
    return 10 * std::log10(ratio);
}

/// The share of the energy below 250 Hz, through a second-order low-pass on each side.
double lowShare(const Samples& samples)
{
    const double w = 2 * std::numbers::pi * 250 / audio::SAMPLE_RATE;
    const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2 * 2);
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(w)) / 2 / a0, b1 = (1 - std::cos(w)) / a0, a1 = -2 * std::cos(w) / a0,
                 a2 = (1 - alpha) / a0;
    double low = 0;
    for (int side = 0; side < audio::STEREO; ++side) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = side; i < samples.size(); i += audio::STEREO) {
            const double x = samples[i];
            const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            low += y * y;
        }
    }
    return low / energy(samples);
}

int largestStep(std::span<const std::int16_t> samples)
{
    int largest = 0;
    for (std::size_t i = audio::STEREO; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - audio::STEREO]));
    return largest;
}

constexpr int MUSIC = 72;
constexpr int TOWER_SHOT = 209;
/// A battle's worth of hits, deploys and steps, in turn.
const std::vector<int> EFFECTS = {200, 201, 202, 203, 204, 205, 206, 207, 208, 210, 211, 220,
                                  221, 222, 223, 224, 225, 226, 227, 228, 240, 241, 242};

void startMusic(Mixer& mixer, const Library& library)
{
    mixer.start(library.samples.at(MUSIC), 0, INT_MAX, library.volume.at(MUSIC));
}

/// Twenty seconds of battle: a tower shot every 0.8 s and another effect every 0.4 s between them.
Samples battleEffects(const Library& library)
{
    Mixer mixer;
    Samples output;
    for (int tick = 0; tick < 50; ++tick) {
        if (tick % 2 == 0)
            mixer.start(library.samples.at(TOWER_SHOT), 0, 1, library.volume.at(TOWER_SHOT));
        const int id = EFFECTS[tick % EFFECTS.size()];
        mixer.start(library.samples.at(id), 0, 1, library.volume.at(id));
        const Samples part = render(mixer, 0.4);
        output.insert(output.end(), part.begin(), part.end());
    }
    return output;
}

void measure(const Library& library)
{
    Mixer musicMixer;
    startMusic(musicMixer, library);
    const Samples music = render(musicMixer, 20);
    const Samples effects = battleEffects(library);
    fmt::print("sound.effects_over_music {:.1f} dB\n", decibels(energy(effects) / energy(music)));
    fmt::print("sound.effects_below_250hz {:.0f} %\n", 100 * lowShare(effects));
    fmt::print("sound.music_below_250hz {:.0f} %\n", 100 * lowShare(music));

    // A tower shot's own tenth of a second against as much music.
    Mixer tower;
    tower.start(library.samples.at(TOWER_SHOT), 0, 1, library.volume.at(TOWER_SHOT));
    const double tenth = energy(music) / 200;
    fmt::print("sound.tower_shot_over_music {:.1f} dB\n", decibels(energy(render(tower, 0.1)) / tenth));

    // The settings switch the music by its volume. The click is the largest step from the last sample before each
    // switch through the buffer after it, beside the largest step of the music itself.
    Mixer switching;
    const auto voice = switching.start(library.samples.at(MUSIC), 0, INT_MAX, library.volume.at(MUSIC));
    Samples played = render(switching, 2);
    const int own = largestStep(played);
    int click = 0;
    for (const double volume : {0.0, library.volume.at(MUSIC), 0.0, library.volume.at(MUSIC)}) {
        switching.setVolume(voice, volume);
        const std::size_t at = played.size() - audio::STEREO;
        const Samples next = render(switching, 0.5);
        played.insert(played.end(), next.begin(), next.end());
        click = std::max(click, largestStep(std::span(played).subspan(at, 2048 + audio::STEREO)));
    }
    fmt::print("sound.music_switch_step {} samples\n", click);
    fmt::print("sound.music_own_step {} samples\n", own);

    // A crowd: five plays of each loud effect at once, over the music.
    Mixer crowd;
    startMusic(crowd, library);
    for (const int id : {203, 206, 222, 224, 226, 227})
        for (int play = 0; play < 5; ++play)
            crowd.start(library.samples.at(id), 0, 1, library.volume.at(id));
    const Samples loud = render(crowd, 2);
    const auto peak = std::ranges::max(loud, {}, [](std::int16_t sample) { return std::abs(sample); });
    const auto atFullScale = std::ranges::count_if(loud, [](std::int16_t sample) { return std::abs(sample) >= 32767; });
    fmt::print("sound.crowd_peak {:.2f} dBFS\n", 20 * std::log10(std::abs(peak) / 32767.0));
    fmt::print("sound.crowd_full_scale_samples {} samples\n", atFullScale);
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// What playing the music costs the thread that decodes it, a second of music: every track streamed once through,
/// as the filling thread decodes it and the device reads it. And what starting a playback costs the thread that
/// starts it: a new decoder and the first tenth of a second.
void measureStreaming(const std::filesystem::path& content)
{
    double music = 0;
    double cpu = 0;
    double starting = 0;
    int tracks = 0;
    for (const char* pack : {"sounds/menu-music.zip", "sounds/battle-music.zip"}) {
        const codec::ZipArchive archive(storage::readFile(content / pack));
        for (const std::string& name : archive.entryNames()) {
            const auto mp3 = std::make_shared<const Bytes>(archive.read(name).value());
            const std::size_t size = audio::measureMp3AtDeviceRate(*mp3).value();
            double start = threadCpuMs();
            audio::MusicStream stream(mp3, size, 0, 1);
            stream.fill(4);
            starting += threadCpuMs() - start;
            ++tracks;
            start = threadCpuMs();
            for (bool more = true; more;) {
                more = stream.fill();
                for (auto part = stream.readable(SIZE_MAX); !part.empty(); part = stream.readable(SIZE_MAX))
                    stream.consume(part.size());
            }
            cpu += threadCpuMs() - start;
            music += static_cast<double>(size / audio::STEREO) / audio::SAMPLE_RATE;
        }
    }
    fmt::print("sound.stream_cpu_ms_per_s {:.2f} ms\n", cpu / music);
    fmt::print("sound.stream_start_ms {:.2f} ms\n", starting / tracks);
}

/// The device's buffers as the mixer fills them. The device's thread waits after each buffer until the round has
/// taken the steps that come before the next one.
class Recorder {
public:
    static Recorder& instance()
    {
        static Recorder recorder;
        return recorder;
    }

    /// The room for the recording is taken ahead, so that the device's thread takes none.
    void start(std::size_t buffers)
    {
        _samples.reserve(buffers * 2048 + 2048);
        Mix_SetPostMix(&Recorder::take, this);
    }

    /// Waits for buffer `index`; the device waits until `release()`.
    void waitFor(std::size_t index)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _buffers > index; });
    }

    void release(std::size_t index)
    {
        {
            const std::scoped_lock lock(_mutex);
            _released = index + 1;
        }
        _changed.notify_all();
    }

    Samples stop(std::size_t buffers)
    {
        Mix_SetPostMix(nullptr, nullptr);
        release(SIZE_MAX - 1);
        const std::scoped_lock lock(_mutex);
        _samples.resize(std::min(_samples.size(), buffers * 2048));
        return _samples;
    }

private:
    static void take(void* self, Uint8* stream, int length)
    {
        static_cast<Recorder*>(self)->record(
            {reinterpret_cast<const std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
    }

    void record(std::span<const std::int16_t> buffer)
    {
        std::unique_lock lock(_mutex);
        if (_released == SIZE_MAX)
            return;
        _samples.insert(_samples.end(), buffer.begin(), buffer.end());
        ++_buffers;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _released >= _buffers; });
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    Samples _samples;
    std::size_t _buffers = 0;
    std::size_t _released = 0;
};

Bytes soundFile(const std::filesystem::path& content, int id)
{
    const Value items = parseJson(asText(storage::readFile("content/data/sound.json")));
    for (const Value& item : items.items())
        if (item["id"].toInt() == id)
            for (const auto& entry : std::filesystem::directory_iterator(content / "sounds"))
                if (const auto mp3 = codec::ZipArchive(storage::readFile(entry.path())).read(item["name"].toString()))
                    return *mp3;
    throw std::runtime_error(fmt::format("no sound {}", id));
}

/// The way the game makes a music track's sound.
Ref<audio::Sound> musicFrom(const Bytes& mp3)
{
    return audio::Sound::streamMp3(mp3);
}

void playRound(const std::filesystem::path& content, const std::filesystem::path& file)
{
    const Ref<audio::Sound> menu = musicFrom(soundFile(content, 77));
    const Ref<audio::Sound> battle = musicFrom(soundFile(content, 72));
    const Ref<audio::Sound> overtime = musicFrom(soundFile(content, 74));
    const Ref<audio::Sound> click = audio::Sound::fromMp3(soundFile(content, 3));
    const Ref<audio::Sound> shot = audio::Sound::fromMp3(soundFile(content, TOWER_SHOT));
    for (const auto& sound : {menu, battle, overtime, click, shot})
        sound->length();

    Ref<audio::SoundChannel> music;
    const auto switchTo = [&](const Ref<audio::Sound>& track, double from, double volume) {
        if (music)
            music->stop();
        music = track->play(from, INT_MAX, volume);
    };
    // The steps between buffers: a buffer is 1024 frames, about 23 ms.
    const std::vector<std::pair<std::size_t, std::function<void()>>> steps = {
        {0, [&] { switchTo(menu, 0, 0.4); }},
        {10, [&] { click->play(0, 1, 0.45); }},
        {40, [&] { music->setVolume(0); }},
        {70, [&] { music->setVolume(0.4); }},
        {100, [&] { switchTo(battle, 0, 0.29); }},
        {110, [&] { shot->play(0, 1, 0.3); }},
        {130, [&] { shot->play(0, 1, 0.3); }},
        {150, [&] { music->setVolume(0.29 / 2); }},
        // The overtime's track from a second before its end, so that it loops within the round.
        {200, [&] { switchTo(overtime, overtime->length() - 1000, 0.26); }},
        {300, [&] { switchTo(menu, 0, 0.4); }},
        {310, [&] { click->play(0, 1, 0.45); }},
        // A pause and going on from where it was.
        {360, [&] { music->stop(); }},
        {370, [&] { switchTo(menu, 1000, 0.4); }},
    };
    constexpr std::size_t BUFFERS = 430;
    Recorder& recorder = Recorder::instance();
    recorder.start(BUFFERS);
    auto step = steps.begin();
    for (std::size_t buffer = 0; buffer < BUFFERS; ++buffer) {
        recorder.waitFor(buffer);
        for (; step != steps.end() && step->first == buffer; ++step)
            step->second();
        recorder.release(buffer);
    }
    music->stop();
    const Samples played = recorder.stop(BUFFERS);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(played.data()), static_cast<std::streamsize>(played.size() * 2));
    fmt::print("sound.round_samples {} samples\n", played.size());
    fmt::print("sound.round_energy {:.6e}\n", energy(played));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 2 && arguments[0] == "--round") {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        playRound(arguments.size() > 2 ? arguments[2] : "build/release/content", arguments[1]);
    } else {
        const std::filesystem::path content = !arguments.empty() ? arguments[0] : "build/release/content";
        measure(load(content));
        measureStreaming(content);
    }
    SDL_Quit();
    return 0;
}
