// What the client makes of a frame's payload and of an HTTP answer.

#include "fuzz/Fuzz.h"
#include "fuzz/SampleMessage.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "sapi/tools/SAPIResponseParser.h"
#include "util/Base64.h"

namespace mq::fuzz {

std::vector<Bytes> seeds()
{
    // Two encodings, AMF3 and JSON, each plain, raw-deflated and in Base64, make six seeds.
    std::vector<Bytes> payloads;
    for (const Bytes& plain : {codec::writeAmf3(sampleMessage()), toBytes(toJson(sampleMessage()))})
        payloads.insert(payloads.end(), {plain, codec::deflateRaw(plain), toBytes(Base64::encodeByteArray(plain))});
    return payloads;
}

void consume(ByteView input)
{
    // The braced list is evaluated from left to right, so an input that the socket parser refuses
    // with an Error never reaches the HTTP parser.
    for (const Value& message :
         {sapi::SAPIResponseParser::parseSocketResponse(input), sapi::SAPIResponseParser::parseHTTPResponse(input)})
        expect(message.isAbsent() || message.isObject(), "a message is an object");
}

} // namespace mq::fuzz
