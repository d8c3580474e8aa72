/*
 * Encodes a stereo waveform to MP3 in memory with LAME: one encoder a call, fed in a single piece,
 * flushed, and its first frame rewritten at the end.
 */
#include "sound/Mp3.h"

#include <lame/lame.h>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace mq::builder {

namespace {

constexpr int KILOBITS_PER_SECOND = 128;
/// LAME's worst case is a quarter more bytes than samples, plus this.
constexpr std::size_t BUFFER_MARGIN = 7200;

using Encoder = std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)>;

std::size_t checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    return static_cast<std::size_t>(result);
}

Encoder makeEncoder()
{
    // Setting up fills tables that all encoders share.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    // The deleter closes the encoder even when the parameters are refused below and checked()
    // throws.
    Encoder encoder(lame_init(), lame_close);
    if (!encoder)
        throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_brate(encoder.get(), KILOBITS_PER_SECOND);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

Bytes encodeMp3(const StereoWaveform& sound)
{
    const Encoder encoder = makeEncoder();
    // One margin is for the encoding call and one for the flush: 44100 samples a channel reserve
    // 55125 + 14400 bytes.
    Bytes mp3(sound.left.size() * 5 / 4 + 2 * BUFFER_MARGIN);
    std::size_t size = checked(lame_encode_buffer_ieee_float(encoder.get(), sound.left.data(), sound.right.data(),
                                                             static_cast<int>(sound.left.size()), mp3.data(),
                                                             static_cast<int>(mp3.size())));
    size += checked(lame_encode_flush(encoder.get(), mp3.data() + size, static_cast<int>(mp3.size() - size)));
    mp3.resize(size);
    // Overwrites the frame that LAME reserved at the start. It has to follow the flush, since the
    // final frame count and padding are known only then.
    lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());
    return mp3;
}

} // namespace mq::builder
