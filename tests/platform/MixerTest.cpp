#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>

namespace mq::audio {
namespace {

TEST(Mixer, AddsClipsLoopsAndStopsVoices)
{
    Mixer mixer;
    const auto next = [&](std::size_t count) {
        Samples output(count, 99);
        mixer.mix(output);
        return output;
    };
    mixer.start(std::make_shared<Samples>(Samples{10, 20, 30, 40}), 2, 2, 0.5);
    EXPECT_EQ(next(4), (Samples{15, 20, 5, 10}));
    const auto loud = mixer.start(std::make_shared<Samples>(Samples{32760, -1000}), 0, INT_MAX, 1);
    EXPECT_EQ(next(4), (Samples{32767, -980, 32760, -1000}));
    mixer.setVolume(loud, 0.25);
    EXPECT_EQ(next(2), (Samples{8190, -250}));
    mixer.stop(loud);
    EXPECT_EQ(next(2), (Samples{0, 0}));
}

} // namespace
} // namespace mq::audio
