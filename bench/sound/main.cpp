// How the battle sounds, from the game's own mixer: the effects' level over the music's, how their energy splits
// around 250 Hz, the click when the music is switched off and on, and the peak of a crowd of effects.
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <map>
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

} // namespace

int main(int argc, char** argv)
{
    measure(load(argc > 1 ? argv[1] : "build/release/content"));
    SDL_Quit();
    return 0;
}
