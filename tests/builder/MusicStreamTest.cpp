#include "platform/audio/MusicStream.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/Sound.h"
#include "platform/codec/Zip.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <random>
#include <thread>

namespace mq::audio {
namespace {

/// The device's buffer: 1024 frames.
constexpr std::size_t BUFFER = 2048;

/// Mixes `count` samples in the device's buffers; `beforeEach` runs ahead of each buffer.
template <typename BeforeEach> Samples render(Mixer& mixer, std::size_t count, BeforeEach beforeEach)
{
    Samples output(count);
    for (std::size_t at = 0; at < count; at += BUFFER) {
        beforeEach(at);
        mixer.mix(std::span(output).subspan(at, std::min(BUFFER, count - at)));
    }
    return output;
}

Samples render(Mixer& mixer, std::size_t count)
{
    return render(mixer, count, [](std::size_t) {});
}

std::vector<std::pair<std::string, Bytes>> musicTracks()
{
    std::vector<std::pair<std::string, Bytes>> tracks;
    for (const char* pack : {"sounds/menu-music.zip", "sounds/battle-music.zip"}) {
        const codec::ZipArchive archive(toBytes(test::readFile(test::builtContentFolder() / pack)));
        for (const std::string& name : archive.entryNames())
            tracks.emplace_back(name, archive.read(name).value());
    }
    return tracks;
}

/// Plays a track held decoded and the same track streamed, side by side, with the same calls on both mixers, and
/// says at which sample their mixes first differ; none when they are the same throughout.
std::optional<std::size_t> firstDifference(const Bytes& mp3, std::size_t offset, std::size_t count)
{
    const auto held = std::make_shared<const Samples>(decodeMp3AtDeviceRate(mp3).value());
    const auto stream = std::make_shared<MusicStream>(std::make_shared<const Bytes>(mp3), held->size(), offset, 3);
    Mixer heldMixer;
    Mixer streamMixer;
    const Mixer::VoiceId heldVoice = heldMixer.start(held, offset, 3, 0.4);
    const Mixer::VoiceId streamVoice = streamMixer.start(stream, 0.4);
    // A mute and back, then a stop, each in the middle of a buffer's worth of the stream.
    const std::size_t mute = count / 4;
    const std::size_t stop = count - count / 8;
    const auto act = [&](Mixer& mixer, Mixer::VoiceId voice, std::size_t at) {
        if (at == mute / BUFFER * BUFFER)
            mixer.setVolume(voice, 0);
        if (at == (mute / BUFFER + 2) * BUFFER)
            mixer.setVolume(voice, 0.4);
        if (at == stop / BUFFER * BUFFER)
            mixer.stop(voice);
    };
    const Samples expected = render(heldMixer, count, [&](std::size_t at) { act(heldMixer, heldVoice, at); });
    const Samples streamed = render(streamMixer, count, [&](std::size_t at) {
        stream->fill();
        act(streamMixer, streamVoice, at);
    });
    const auto [a, b] = std::ranges::mismatch(expected, streamed);
    if (a == expected.end())
        return std::nullopt;
    return static_cast<std::size_t>(a - expected.begin());
}

TEST(MusicStream, EveryTrackStreamsAsItsHeldSamplesPlayThroughItsLoopAndFromAnOffset)
{
    int checked = 0;
    for (const auto& [name, mp3] : musicTracks()) {
        SCOPED_TRACE(name);
        const std::optional<std::size_t> size = measureMp3AtDeviceRate(mp3);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, decodeMp3AtDeviceRate(mp3)->size());
        // From the start for two seconds; from a second before the end through the join and two seconds on; from
        // the last frame, which joins at once.
        const std::size_t second = 2 * SAMPLE_RATE;
        EXPECT_EQ(firstDifference(mp3, 0, 2 * second), std::nullopt);
        EXPECT_EQ(firstDifference(mp3, *size - second, 3 * second), std::nullopt);
        EXPECT_EQ(firstDifference(mp3, *size - STEREO, second), std::nullopt);
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

TEST(MusicStream, ATrackOfAFewFramesOrCutMidFrameStreamsAsItsHeldSamplesPlay)
{
    // The first bytes of a track: within its first frame, a frame or two (some shorter than a device's buffer, so
    // that a buffer holds several plays), and cut in the middle of a later frame.
    const Bytes mp3 = musicTracks().at(0).second;
    for (const std::size_t bytes : {0, 1, 400, 840, 1300, 2000, 5001}) {
        SCOPED_TRACE(bytes);
        const Bytes cut(mp3.begin(), mp3.begin() + static_cast<std::ptrdiff_t>(bytes));
        const std::optional<Samples> held = decodeMp3AtDeviceRate(cut);
        const std::optional<std::size_t> size = measureMp3AtDeviceRate(cut);
        ASSERT_EQ(size.has_value(), held.has_value());
        if (!size)
            continue;
        EXPECT_EQ(*size, held->size());
        EXPECT_EQ(firstDifference(cut, 0, std::max<std::size_t>(4 * *size, 8 * BUFFER)), std::nullopt);
        EXPECT_EQ(firstDifference(cut, *size - STEREO, 8 * BUFFER), std::nullopt);
    }
}

TEST(MusicStream, AVoiceWaitsWhereItIsWhileItsStreamIsBehind)
{
    const Bytes mp3 = musicTracks().at(0).second;
    const Samples whole = decodeMp3AtDeviceRate(mp3).value();
    const auto stream = std::make_shared<MusicStream>(std::make_shared<const Bytes>(mp3), whole.size(), 0, 1);
    Mixer mixer;
    mixer.start(stream, 1);
    EXPECT_THAT(render(mixer, BUFFER), testing::Each(0)) << "nothing decoded yet";

    stream->fill(1);
    const std::size_t decoded = stream->readable(SIZE_MAX).size();
    ASSERT_GT(decoded, 0u);
    ASSERT_LE(decoded, MusicStream::PART_SAMPLES);
    const Samples first = render(mixer, 4 * BUFFER);
    EXPECT_TRUE(std::ranges::equal(std::span(first).first(decoded), std::span(whole).first(decoded)));
    EXPECT_THAT(std::span(first).subspan(decoded), testing::Each(0));

    stream->fill();
    const Samples next = render(mixer, BUFFER);
    EXPECT_TRUE(std::ranges::equal(next, std::span(whole).subspan(decoded, BUFFER))) << "it goes on, nothing skipped";
}

TEST(MusicStream, AVoiceStoppedWhileItsStreamIsBehindEndsThereAndPlaysNoMore)
{
    const Bytes mp3 = musicTracks().at(0).second;
    const std::size_t size = measureMp3AtDeviceRate(mp3).value();
    const auto stream = std::make_shared<MusicStream>(std::make_shared<const Bytes>(mp3), size, 0, 1);
    Mixer mixer;
    mixer.stop(mixer.start(stream, 1));
    render(mixer, BUFFER);
    EXPECT_TRUE(stream->isAbandoned()) << "nothing of it was heard, so nothing is left to fade";
    stream->fill();
    EXPECT_THAT(render(mixer, 4 * BUFFER), testing::Each(0));
}

TEST(MusicStream, AnAbandonedStreamIsDecodedNoFurther)
{
    const Bytes mp3 = musicTracks().at(0).second;
    MusicStream stream(std::make_shared<const Bytes>(mp3), measureMp3AtDeviceRate(mp3).value(), 0, 1);
    stream.abandon();
    stream.fill();
    EXPECT_TRUE(stream.readable(SIZE_MAX).empty());
}

/// Starts a stream as a sound does: the first parts decoded here, the rest by the filling thread.
Mixer::VoiceId startStream(Mixer& mixer, std::shared_ptr<const Bytes> mp3, std::size_t size, std::size_t offset,
                           int plays, double volume)
{
    auto stream = std::make_shared<MusicStream>(std::move(mp3), size, offset, plays);
    stream->fill(4);
    StreamFeeder::instance().add(stream);
    return mixer.start(std::move(stream), volume);
}

TEST(MusicStream, TheGameTheFillingThreadAndTheDevicesThreadShareStreamsSafely)
{
    std::vector<std::pair<Bytes, std::size_t>> tracks;
    for (auto& [name, mp3] : musicTracks()) {
        const std::size_t size = measureMp3AtDeviceRate(mp3).value();
        tracks.emplace_back(std::move(mp3), size);
    }
    const std::int64_t ringsBefore = MusicStream::ringBytes();
    // The device's thread asks for a buffer about every millisecond rather than every 23, so that it often finds its
    // streams behind the filling thread.
    Mixer mixer;
    std::atomic<bool> isPlaying = true;
    std::thread device([&] {
        Samples buffer(BUFFER);
        while (isPlaying.load()) {
            mixer.mix(buffer);
            std::this_thread::sleep_for(std::chrono::microseconds(900));
        }
    });
    // Each playback has its own copy of the bytes and is the only holder of it, so a track let go of while it plays
    // would be read after it was freed.
    std::mt19937 random(25);
    const auto startOne = [&] {
        const auto& [mp3, size] = tracks[random() % tracks.size()];
        const std::size_t offset = random() % 2 == 0 ? 0 : random() % (size / STEREO) * STEREO;
        const int plays = random() % 3 == 0 ? INT_MAX : 1 + static_cast<int>(random() % 2);
        return startStream(mixer, std::make_shared<const Bytes>(mp3), size, offset, plays, 0.3);
    };
    std::vector<Mixer::VoiceId> voices;
    for (int step = 0; step < 60; ++step) {
        switch (random() % 5) {
        case 0:
            // Switching track many times in one frame.
            for (int i = 0; i < 8; ++i) {
                if (!voices.empty())
                    mixer.stop(voices.back());
                voices.push_back(startOne());
            }
            break;
        case 1:
            voices.push_back(startOne());
            break;
        case 2:
            // Muted and back, as the settings' toggle does.
            for (const Mixer::VoiceId voice : voices)
                mixer.setVolume(voice, 0);
            for (const Mixer::VoiceId voice : voices)
                mixer.setVolume(voice, 0.3);
            break;
        default:
            if (!voices.empty())
                mixer.stop(voices[random() % voices.size()]);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 8));
    }
    for (const Mixer::VoiceId voice : voices)
        mixer.stop(voice);
    // Every stream ends and is freed by the filling thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (MusicStream::ringBytes() > ringsBefore && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(MusicStream::ringBytes(), ringsBefore);
    isPlaying = false;
    device.join();

    // And one is left in the filling thread's hands as the program ends: the thread is joined before the stream and
    // its bytes go.
    auto last =
        std::make_shared<MusicStream>(std::make_shared<const Bytes>(tracks[0].first), tracks[0].second, 0, INT_MAX);
    StreamFeeder::instance().add(std::move(last));
}

/// Everything that a straight decoder reads from `mp3`, up to an end or an error.
Samples readAll(const Bytes& mp3)
{
    Samples samples;
    if (const auto decoder = StraightDecoder::open(mp3)) {
        std::array<std::int16_t, 4096> part{};
        while (const std::size_t count = decoder->read(part))
            samples.insert(samples.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return samples;
}

TEST(MusicStream, APlayKeepsItsLengthWhateverItsBytesDecodeTo)
{
    const Bytes mp3 = musicTracks().at(0).second;
    const std::size_t whole = decodeMp3AtDeviceRate(mp3).value().size();
    const Bytes half(mp3.begin(), mp3.begin() + std::ssize(mp3) / 2);
    Bytes overwritten = mp3;
    std::fill_n(overwritten.begin() + std::ssize(mp3) / 2, 64, 0x7F);
    const std::pair<const char*, std::pair<Bytes, std::size_t>> cases[] = {
        {"longer than it decodes", {mp3, whole + 10 * MusicStream::PART_SAMPLES}},
        {"shorter than it decodes", {mp3, whole / 3}},
        {"its bytes cut", {half, whole}},
        {"its bytes overwritten", {overwritten, whole}},
        {"its bytes not sound", {toBytes(std::string(4096, 'x')), 3 * MusicStream::PART_SAMPLES}},
    };
    for (const auto& [name, test] : cases) {
        SCOPED_TRACE(name);
        const auto& [bytes, size] = test;
        Samples expected = readAll(bytes);
        expected.resize(size);
        MusicStream stream(std::make_shared<const Bytes>(bytes), size, 0, 2);
        Samples played;
        while (played.size() < 2 * size) {
            stream.fill();
            const std::span<const std::int16_t> part = stream.readable(SIZE_MAX);
            ASSERT_FALSE(part.empty()) << "ended after " << played.size();
            played.insert(played.end(), part.begin(), part.end());
            stream.consume(part.size());
        }
        EXPECT_FALSE(stream.fill());
        EXPECT_TRUE(stream.readable(SIZE_MAX).empty());
        ASSERT_EQ(played.size(), 2 * size);
        EXPECT_TRUE(std::ranges::equal(std::span(played).first(size), expected));
        EXPECT_TRUE(std::ranges::equal(std::span(played).last(size), expected));
    }
}

TEST(MusicStream, ATrackStreamedPlaysAsHeldOrIsHeldWhereItDoesNotDecodeCleanly)
{
    const Bytes mp3 = musicTracks().at(0).second;
    Bytes overwritten = mp3;
    std::fill_n(overwritten.begin() + std::ssize(mp3) / 2, 64, 0x7F);
    const std::pair<const char*, Bytes> cases[] = {
        {"whole", mp3}, {"cut", Bytes(mp3.begin(), mp3.begin() + std::ssize(mp3) / 2)}, {"overwritten", overwritten}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const Ref<Sound> streamed = Sound::streamMp3(bytes, name);
        const Ref<Sound> held = Sound::fromMp3(bytes, name);
        EXPECT_EQ(streamed->isStreamed(), decodeMp3AtDeviceRate(bytes).has_value());
        EXPECT_GT(streamed->length(), 0);
        EXPECT_EQ(streamed->length(), held->length());
        if (streamed->isStreamed()) {
            EXPECT_EQ(streamed->heldBytes(), std::ssize(bytes));
        } else {
            EXPECT_TRUE(std::ranges::equal(streamed->samples(), held->samples()));
            EXPECT_EQ(streamed->heldBytes(), std::ssize(held->samples()) * 2) << "the bytes go once decoded";
        }
    }
    EXPECT_TRUE(Sound::streamMp3(mp3)->isStreamed());
    EXPECT_FALSE(Sound::streamMp3(overwritten)->isStreamed()) << "a bad frame in the middle goes to the loader";
}

} // namespace
} // namespace mq::audio
