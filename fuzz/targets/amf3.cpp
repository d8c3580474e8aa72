/*
 * Decodes each input as AMF3 and encodes the result again, so the writer meets whatever the reader
 * accepts.
 */
#include "platform/codec/Amf3.h"
#include "fuzz/Fuzz.h"
#include "fuzz/SampleMessage.h"

namespace mq::fuzz {

std::vector<Bytes> seeds()
{
    const Value message = sampleMessage();
    return {codec::writeAmf3(message), codec::writeAmf3(Value::array({message, message}))};
}

void consume(ByteView input)
{
    codec::writeAmf3(codec::readAmf3(input));
}

} // namespace mq::fuzz
