/*
 * Checks the path from a written score to samples that play: notes are read from JSON, mixed to a
 * waveform, encoded as MP3, decoded again and played on channels. Small scores are made on the
 * spot for the reading, mixing and playing tests, while the SoundPacks tests read the built
 * content from disk. The loader's decoder serves as the yardstick, and the faster straight decoder
 * has to give the same samples or decline. Samples are 16-bit with left and right taking turns,
 * and lengths and positions are in milliseconds. Two tests set environment variables for SDL,
 * which have to be in place before the audio device is opened.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "sound/Mixdown.h"
#include "sound/Mp3.h"
#include "tests/support/Paths.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <lame/lame.h>
#include <numbers>
#include <thread>

namespace mq::builder {
namespace {

using audio::Sound;
using testing::HasSubstr;

// Wraps `json` as the one score "s" and supplies one instrument, "tone", made of a single voice
// with default settings. Errors from the reader therefore speak of sound 's'.
Score scoreOf(const std::string& json)
{
    return readScores(R"({"s": )" + json + "}", R"({"tone": [{}]})").at("s");
}

/// Two seconds of 440 Hz, looped.
Bytes toneMp3()
{
    return encodeMp3(mixDown(scoreOf(R"({"tempo": 120, "chords": ["A4"], "tracks": [{"instrument": "tone"}]})")));
}

TEST(Score, SpellsOutTiesRestsAndChordTones)
{
    // The bar line takes no time, which leaves four steps of half a beat for each chord: `*`
    // strikes the whole chord, `-` holds it, `.` rests and `3` asks for the third chord tone. A
    // chord with fewer tones goes on an octave higher: C4 Eb4 wraps to C5, 60 + 12 + 1 for the
    // transposition = 73, and F#3 alone climbs two octaves, 54 + 24 + 1 = 79.
    const Score score = scoreOf(R"({"tempo": 120, "chords": ["C4 Eb4", "F#3"],
        "tracks": [{"instrument": "tone", "transpose": 1, "notes": ["* -", "| . 3"]}]})");
    // Each note is written as key@start+length, so one comparison covers pitches, times and order.
    std::string notes;
    for (const Note& note : score.tracks.at(0).notes)
        notes += fmt::format("{}@{}+{} ", note.key, note.start, note.length);
    EXPECT_EQ(notes, "61@0+1 64@0+1 73@1.5+0.5 55@2+1 79@3.5+0.5 ");
    EXPECT_EQ(score.loopLength, 4);
}

/// The amplitude of the tone of `frequency` in the middle half second of the left side.
double amplitudeOf(const StereoWaveform& mix, double frequency)
{
    // Correlates the signal with a cosine and a sine; the hypotenuse of the two sums does not
    // depend on the tone's phase. A matching wave averages half its amplitude against its own
    // reference, hence the factor 2 over `count`.
    double inPhase = 0;
    double quadrature = 0;
    // The window runs from 0.25 s to 0.75 s, away from the start and end of a one-second note.
    // `at` throws if the mix is shorter than that.
    const std::size_t first = samplesIn(0.25);
    const std::size_t count = samplesIn(0.5);
    for (std::size_t i = first; i < first + count; ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / SAMPLE_RATE;
        inPhase += mix.left.at(i) * std::cos(angle);
        quadrature += mix.left.at(i) * std::sin(angle);
    }
    return 2 * std::hypot(inPhase, quadrature) / static_cast<double>(count);
}

TEST(Mixdown, ALowCutTakesTheBassOutAndLeavesTheTreble)
{
    // A1 is 55 Hz, A6 1760 Hz: four octaves under a cut at 400 Hz lose about 69 dB, the treble nothing.
    const std::string tracks =
        R"("tracks": [{"instrument": "tone", "notes": "A1"}, {"instrument": "tone", "notes": "A6"}])";
    const StereoWaveform whole = mixDown(scoreOf("{" + tracks + "}"));
    const StereoWaveform cut = mixDown(scoreOf(R"({"lowCut": 400, )" + tracks + "}"));
    // The mix is scaled to a common peak, so two amplitudes of the same mix are compared as a
    // ratio, in which that scale cancels out.
    EXPECT_NEAR(amplitudeOf(whole, 55) / amplitudeOf(whole, 1760), 1, 0.01);
    // 69 dB is a factor of about 0.00035; the limit of 0.001 stands for 60 dB and leaves some
    // room.
    EXPECT_LT(amplitudeOf(cut, 55) / amplitudeOf(cut, 1760), 0.001);
    // Brought back to the common peak, the treble alone is now as loud as the two tones were together.
    EXPECT_NEAR(amplitudeOf(cut, 1760) / amplitudeOf(whole, 1760), 2, 0.05);
}

TEST(Score, MistakesAreNamed)
{
    // The rows fail at different depths: a note name, a key inside an instrument written out in
    // the track, and a pattern whose step count does not fit its chord.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": [{"instrument": "tone", "notes": "H4"}]})", "sound 's': 'H4' is not a note"},
        {R"({"tracks": [{"instrument": [{"decai": 1}]}]})", "unknown key 'decai'"},
        {R"({"chords": ["C4"], "tracks": [{"instrument": "tone", "notes": "x x x"}]})", "3 steps do not fill"},
    };
    for (const auto& [json, problem] : cases)
        EXPECT_THAT(test::thrownBy<std::runtime_error>([&] { scoreOf(json); }), HasSubstr(problem));
}

/// A second of 440 Hz on `channels` sides at `rate`.
Bytes oneSecondToneMp3(int channels, int rate)
{
    std::vector<short> tone(static_cast<std::size_t>(rate));
    // A peak of 10000 is under a third of the 16-bit range, so the encoder's rounding cannot push
    // the tone into clipping.
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<short>(10000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / rate));
    // The pointer closes the encoder on each way out of the function.
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_mode(encoder.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_in_samplerate(encoder.get(), rate);
    // Left unset, the output rate is LAME's own choice and may differ from the input rate, which
    // would spoil the cases that depend on `rate`.
    lame_set_out_samplerate(encoder.get(), rate);
    // Fixes the settings made above, so it has to come after them and before the first encoding
    // call.
    EXPECT_EQ(lame_init_params(encoder.get()), 0);
    // LAME asks for at most 1.25 bytes per sample plus 7200 in the worst case; twice the sample
    // count is more than enough.
    Bytes mp3(tone.size() * 2 + 7200);
    // One side is passed with a null right buffer; for two sides the same tone serves as left and
    // right.
    int size = lame_encode_buffer(encoder.get(), tone.data(), channels == 1 ? nullptr : tone.data(),
                                  static_cast<int>(tone.size()), mp3.data(), static_cast<int>(mp3.size()));
    // The encoder still holds back the last samples. Flushing appends them behind the `size` bytes
    // already written, and the buffer is then cut to what was really used.
    size += lame_encode_flush(encoder.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
    mp3.resize(static_cast<std::size_t>(size));
    return mp3;
}

TEST(Sound, ALoopComesBackFromMp3AtItsPitchAndExactLength)
{
    const Ref<Sound> sound = Sound::fromMp3(toneMp3());
    EXPECT_EQ(sound->length(), 2000);
    const auto samples = sound->samples();
    // Counts the upward zero crossings of the left side, stepping by 2 over the right one. 440 Hz
    // for two seconds makes 880; a few may be lost or gained at the ends.
    int cycles = 0;
    for (std::size_t i = 2; i < samples.size(); i += 2)
        cycles += samples[i - 2] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 880, 4);
}

TEST(Sound, AStreamThatNeedsConvertingComesFromTheLoaderAtTheDevicesRate)
{
    // The decoder could widen one side to two or change the rate itself, but not as the loader does.
    for (const auto [channels, rate] : {std::pair{1, audio::SAMPLE_RATE}, std::pair{2, audio::SAMPLE_RATE / 2},
                                        std::pair{1, audio::SAMPLE_RATE / 2}}) {
        SCOPED_TRACE(testing::Message() << channels << " at " << rate);
        const Bytes mp3 = oneSecondToneMp3(channels, rate);
        const Ref<Sound> sound = Sound::fromMp3(mp3);
        // An empty result means that the straight decoder declines, which is why `fromMp3` has to
        // match the loader here.
        EXPECT_FALSE(audio::decodeMp3AtDeviceRate(mp3));
        EXPECT_TRUE(std::ranges::equal(sound->samples(), audio::decodeMp3WithLoader(mp3, "tone")));
        EXPECT_FALSE(audio::StraightDecoder::open(mp3));
        // Music that needs converting is held as it comes from the loader, as it cannot be streamed.
        const Ref<Sound> music = Sound::streamMp3(mp3);
        EXPECT_FALSE(music->isStreamed());
        EXPECT_TRUE(std::ranges::equal(music->samples(), sound->samples()));
        // Both sides at the device's rate, and the encoder's padding: a few of its frames, of 26 ms or less each.
        EXPECT_NEAR(sound->length(), 1000, 100);
    }
}

TEST(Sound, AChannelFollowsTheClockAndCompletesUnlessStopped)
{
    const Ref<Sound> sound = Sound::fromMp3(toneMp3());
    int completions = 0;
    // Starts 500 ms into a sound of 2000 ms that is to run twice, so 4000 - 500 = 3500 ms remain.
    // After 1000 + 2400 ms the channel stands at 3900, which is 1900 in the second pass, and the
    // last 500 ms carry it over the end.
    const auto twice = sound->play(500, 2);
    const auto stopped = sound->play();
    for (const auto& channel : {twice, stopped})
        channel->onComplete.addHandler(unowned([&] { ++completions; }));
    runtime::runFor(1000);
    stopped->stop();
    runtime::runFor(2400);
    EXPECT_EQ(twice->position(), 1900);
    EXPECT_EQ(stopped->position(), 1000);
    // Unstopped, the second channel would have ended after 2000 ms, so a count of zero at 3400 ms
    // shows that stopping suppresses completion.
    EXPECT_EQ(completions, 0);
    runtime::runFor(500);
    EXPECT_EQ(completions, 1);

    // The full number of channels can be had again, so the finished and the stopped one no longer
    // take up a place. One more request gets an empty reference.
    for (int i = 0; i < audio::SoundChannel::MAX_CHANNELS; ++i)
        EXPECT_TRUE(sound->play());
    EXPECT_FALSE(sound->play());
}

TEST(Sound, TheProgramEndsWhileMusicPlaysWithoutTheDevicesThreadReachingTheMixerAfterIt)
{
    // This style runs the test program afresh for the child process, so the child does not inherit
    // a process in which audio threads were already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both kinds of sound, streamed and held, loop for so long that they are still playing when
    // the child exits. A crash during teardown ends the child by a signal and so fails the check
    // for exit code 0.
    EXPECT_EXIT(
        {
            // Registered before the sound device is opened, so run once everything made since has gone: the device's
            // thread asks for a few more buffers meanwhile.
            std::atexit([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
            const Bytes tone = toneMp3();
            Sound::streamMp3(tone)->play(0, INT_MAX);
            Sound::fromMp3(tone)->play(0, INT_MAX);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Sound, NoBytesAreSilenceAndBadOnesAnError)
{
    EXPECT_FALSE(Sound::fromMp3({})->play());
    EXPECT_THAT(test::thrownBy([] { Sound::fromMp3(asBytes("this is not a sound at all"), "hit.mp3"); }),
                HasSubstr("hit.mp3"));
    // The temporary bytes live until the end of the full expression, so the view of their first
    // 100 stays valid throughout the call.
    EXPECT_THAT(test::thrownBy([] { Sound::fromMp3(ByteView(toneMp3()).first(100), "cut.mp3"); }),
                HasSubstr("cut.mp3"));
}

TEST(Sound, WithoutADeviceNothingPlays)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Sound::fromMp3(toneMp3())->play());
}

TEST(Sound, AMissingSoundCardGetsOneLineOnTheTerminal)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // SDL's ALSA driver takes the name of the card from this variable.
    setenv("AUDIODEV", "no-such-card", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Sound::fromMp3(toneMp3())->play());
    // The pattern has to match the whole captured text, so a second line, such as the ALSA
    // library's own complaints, would fail the test.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("No sound: [^\n]*\n"));
}

TEST(SoundPacks, HoldEverySoundOfTheLibrary)
{
    const auto table = [](const char* name) {
        return parseJson(test::readFile(test::sourceFolder() / "content/data" / name));
    };
    const Value files = table("file.json");
    // Sounds refer to their pack by file id, so the paths are gathered first.
    std::map<int, std::string> paths;
    for (const Value& file : files.items())
        paths[file["id"].toInt()] = file["file"].toString();

    const Value sounds = table("sound.json");
    std::vector<int> ids;
    for (const Value& item : sounds.items()) {
        const std::string name = item["name"].toString();
        const codec::ZipArchive pack(toBytes(test::readFile(test::builtContentFolder() / paths[item["file"].toInt()])));
        // A name missing from its pack becomes a sound of no bytes, which is silence, so the
        // length check below reports it by name.
        const Ref<Sound> sound = Sound::fromMp3(pack.read(name).value_or(Bytes()), name);
        // Has to stop the test on failure: the next line takes the largest and smallest sample,
        // which an empty sound does not have.
        ASSERT_GT(sound->length(), 20) << name;
        EXPECT_GT(std::ranges::max(sound->samples()) - std::ranges::min(sound->samples()), 20000) << name;
        ids.push_back(item["id"].toInt());
    }
    // The listed ids have to be present; further ones are allowed.
    EXPECT_THAT(ids, testing::IsSupersetOf({3, 7, 72, 73, 74, 75, 76, 77, 100, 101, 102, 103, 104, 105}));
}

TEST(SoundPacks, EverySoundDecodesStraightToTheSamplesOfTheLoader)
{
    // Counted so that an empty folder cannot pass the test without comparing anything.
    int checked = 0;
    for (const auto& source : std::filesystem::directory_iterator(test::builtContentFolder() / "sounds")) {
        const codec::ZipArchive pack(toBytes(test::readFile(source.path())));
        for (const std::string& name : pack.entryNames()) {
            SCOPED_TRACE(name);
            const Bytes mp3 = pack.read(name).value();
            const Ref<Sound> sound = Sound::fromMp3(mp3, name);
            EXPECT_TRUE(audio::decodeMp3AtDeviceRate(mp3)) << "decoded without a conversion";
            EXPECT_TRUE(std::ranges::equal(sound->samples(), audio::decodeMp3WithLoader(mp3, name)));
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
}

TEST(SoundPacks, ADamagedSoundDecodesAsTheLoaderDecodesItAndHoldsNoMoreRoomThanItsSamples)
{
    const codec::ZipArchive pack(toBytes(test::readFile(test::builtContentFolder() / "sounds/interface.zip")));
    for (const std::string& name : pack.entryNames()) {
        SCOPED_TRACE(name);
        const Bytes whole = pack.read(name).value();
        // Used twice: as the end of a file cut in half, and as the offset at which 64 bytes of the
        // copy are overwritten. The offset is needed because an iterator of `whole` is no use in
        // another vector.
        const auto middle = whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2);
        Bytes overwritten = whole;
        std::fill_n(overwritten.begin() + (middle - whole.begin()), 64, 0x7F);
        std::vector<Bytes> damaged = {Bytes(whole.begin(), middle), overwritten};
        // The encoder's tag in the first frame gives the count of frames after its flags: none, far too few, far too
        // many.
        const auto tag = std::ranges::search(whole, std::string_view("Info")).begin() - whole.begin();
        // If the tag is missing, the search yields the end of the data and this check fails before
        // anything is written past it.
        ASSERT_LT(tag + 12, std::ssize(whole));
        for (const std::uint32_t count : {0U, 1U, 0x7F7F7F7FU}) {
            // The count lies 8 bytes after the tag's start, behind the four letters and four bytes
            // of flags, highest byte first: a count of 1 is written as 0, 0, 0, 1.
            Bytes lying = whole;
            for (int byte = 0; byte < 4; ++byte)
                lying[static_cast<std::size_t>(tag + 8 + byte)] = static_cast<std::uint8_t>(count >> (24 - 8 * byte));
            damaged.push_back(std::move(lying));
        }
        for (const Bytes& mp3 : damaged) {
            const Ref<Sound> sound = Sound::fromMp3(mp3, name);
            ASSERT_GT(sound->length(), 0);
            EXPECT_TRUE(std::ranges::equal(sound->samples(), audio::decodeMp3WithLoader(mp3, name)));
            // A sound keeps its samples as long as it lives, and a lying first frame must not make it keep more.
            if (const std::optional<audio::Samples> straight = audio::decodeMp3AtDeviceRate(mp3))
                EXPECT_EQ(straight->capacity(), straight->size());
        }
    }
}

TEST(SoundPacks, NothingClipsAndNothingClicks)
{
    // With these numbers a seam may jump by less than 1638 and a sound has to end below 327.
    constexpr int FULL_SCALE = 32767;
    // A jump of a twentieth of full scale where a loop comes round, or a sound that stops short of near silence,
    // is heard as a click.
    constexpr int SEAM = FULL_SCALE / 20;
    constexpr int SILENCE = FULL_SCALE / 100;
    int checked = 0;
    for (const auto& source : std::filesystem::directory_iterator(test::sourceFolder() / "content/sound/packs")) {
        const std::string pack = source.path().stem();
        const codec::ZipArchive built(toBytes(test::readFile(test::builtContentFolder() / "sounds" / (pack + ".zip"))));
        const Value sounds = parseJson(test::readFile(source.path()));
        for (const auto& [key, score] : sounds.members()) {
            SCOPED_TRACE(pack + "/" + key);
            const Ref<Sound> sound = Sound::fromMp3(built.read(key + ".mp3").value_or(Bytes()), key);
            const auto samples = sound->samples();
            // Guarantees a last pair of samples, so that `size() - 2` below cannot wrap round.
            ASSERT_GT(samples.size(), 4u);
            // `std::abs` works on an int here, so -32768 becomes 32768 and counts as clipped, as
            // 32767 does.
            EXPECT_LT(std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(sample); }), FULL_SCALE);
            const std::size_t end = samples.size() - 2;
            for (const std::size_t channel : {0, 1}) {
                // A score with chords loops, so its last pair has to meet its first; any other has
                // to fade out.
                if (score.has("chords"))
                    EXPECT_LT(std::abs(samples[end + channel] - samples[channel]), SEAM);
                else
                    EXPECT_LT(std::abs(samples[end + channel]), SILENCE);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 14);
}

} // namespace
} // namespace mq::builder
