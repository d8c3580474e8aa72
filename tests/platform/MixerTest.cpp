#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace mq::audio {
namespace {

Samples next(Mixer& mixer, std::size_t count)
{
    Samples output(count, 99);
    mixer.mix(output);
    return output;
}

/// The largest step from one sample of a side to its next.
int largestStep(const Samples& samples)
{
    int largest = 0;
    for (std::size_t i = STEREO; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - STEREO]));
    return largest;
}

TEST(Mixer, AddsLoopsAndEndsVoices)
{
    Mixer mixer;
    mixer.start(std::make_shared<Samples>(Samples{10, 20, 30, 40}), 2, 2, 0.5);
    EXPECT_EQ(next(mixer, 4), (Samples{15, 20, 5, 10}));
    mixer.start(std::make_shared<Samples>(Samples{1000, -1000}), 0, 3, 1);
    EXPECT_EQ(next(mixer, 4), (Samples{1015, -980, 1000, -1000}));
    EXPECT_EQ(next(mixer, 4), (Samples{1000, -1000, 0, 0}));
}

TEST(Mixer, GlidesToANewVolumeAndOutOfAStop)
{
    // A steady 2200 on both sides: each frame of a glide over 220 frames moves it by 10.
    const auto steady = std::make_shared<Samples>(Samples{2200, 2200});
    Mixer mixer;
    const auto voice = mixer.start(steady, 0, INT_MAX, 1);
    EXPECT_EQ(next(mixer, 2), (Samples{2200, 2200}));

    mixer.setVolume(voice, 0);
    Samples fading = next(mixer, 2 * Mixer::RAMP_FRAMES + 2);
    EXPECT_EQ(fading[0], 2190);
    EXPECT_EQ(fading[1], 2190);
    EXPECT_EQ(fading[2 * 109], 1100);
    EXPECT_EQ(fading[2 * Mixer::RAMP_FRAMES - 1], 0);
    EXPECT_EQ(largestStep(fading), 10);

    mixer.setVolume(voice, 1);
    const Samples rising = next(mixer, 2 * Mixer::RAMP_FRAMES);
    EXPECT_EQ(rising.front(), 10);
    EXPECT_EQ(rising.back(), 2200);
    EXPECT_EQ(largestStep(rising), 10);

    // A stop fades in the same way and then ends the voice; a stopped voice ignores a later volume.
    mixer.stop(voice);
    mixer.setVolume(voice, 1);
    const Samples stopping = next(mixer, 2 * Mixer::RAMP_FRAMES + 4);
    EXPECT_EQ(stopping.front(), 2190);
    EXPECT_EQ(largestStep(stopping), 10);
    EXPECT_THAT(std::span(stopping).last(6), testing::Each(0));
    EXPECT_EQ(next(mixer, 2), (Samples{0, 0}));
}

TEST(Mixer, BendsACrowdUnderFullScaleWithoutCuttingItFlat)
{
    // Eight loud 440 Hz tones add up to four times full scale.
    auto tone = std::make_shared<Samples>();
    for (int frame = 0; frame < SAMPLE_RATE / 10; ++frame) {
        const auto value =
            static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 440 * frame / SAMPLE_RATE));
        tone->insert(tone->end(), {value, value});
    }
    Mixer mixer;
    for (int voice = 0; voice < 8; ++voice)
        mixer.start(tone, 0, 1, 1);
    const Samples crowd = next(mixer, tone->size());

    const auto peak = std::ranges::max(crowd, {}, [](std::int16_t sample) { return std::abs(sample); });
    EXPECT_LT(std::abs(peak), 32767);
    // Hard clipping would hold the top for several samples in a row on every wave; here no two are alike there.
    int flatTops = 0;
    for (std::size_t i = STEREO; i < crowd.size(); i += STEREO)
        flatTops += std::abs(crowd[i]) > 30000 && crowd[i] == crowd[i - STEREO];
    EXPECT_EQ(flatTops, 0);
    // Once the gain has settled, the crowd's peaks come down to about the threshold, 0.7 of full scale or 22937,
    // rather than being squeezed against full scale.
    const std::span settled = std::span(crowd).last(crowd.size() / 2);
    const auto settledPeak = std::ranges::max(settled, {}, [](std::int16_t sample) { return std::abs(sample); });
    EXPECT_THAT(std::abs(settledPeak), testing::AllOf(testing::Ge(22937), testing::Le(25000)));

    // Below the threshold a sum passes exactly, once the gain has come back.
    mixer.start(std::make_shared<Samples>(Samples{20000, -20000}), 0, 3 * SAMPLE_RATE, 1);
    const Samples quiet = next(mixer, 4 * SAMPLE_RATE);
    EXPECT_THAT(std::span(quiet).last(2), testing::ElementsAre(20000, -20000));
}

} // namespace
} // namespace mq::audio
