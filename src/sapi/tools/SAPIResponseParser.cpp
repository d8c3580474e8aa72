#include "sapi/tools/SAPIResponseParser.h"

#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "sapi/tools/SAPIFormatSettings.h"
#include "sapi/tools/Secrets.h"
#include "util/Base64.h"
#include "util/log/ILogger.h"

namespace mq::sapi::SAPIResponseParser {

namespace {

void logUnreadable(const char* complaint, ByteView bytes)
{
    logger().logError(complaint);
    logger().logError("bytes: " + utf8::sanitize(maskSecretsInText(asText(bytes))));
}

Value readAmfEnvelope(ByteView bytes)
{
    if (SAPIFormatSettings::format != SAPIFormatSettings::FORMAT_AMF)
        logger().logWarning("Try to parse data marked as JSON with AMF:");
    try {
        return codec::readAmf3(bytes);
    } catch (const codec::CodecError&) {
        logUnreadable("TBSocket error: cant read object from AMF!", bytes);
        return {};
    }
}

Value readJsonEnvelope(ByteView bytes)
{
    if (SAPIFormatSettings::format != SAPIFormatSettings::FORMAT_JSON)
        logger().logWarning("Try to parse data marked as AMF with JSON:");
    try {
        Value envelope = parseJson(asText(bytes));
        if (!envelope.isObject())
            throw JsonError("The answer is not an object");
        return envelope;
    } catch (const JsonError&) {
        logUnreadable("TBSocket error: cant read object from JSON!", bytes);
        return {};
    }
}

Value readEnvelope(ByteView bytes)
{
    if (bytes.empty())
        return {};
    const bool isAmf = static_cast<codec::Amf3Marker>(bytes[0]) == codec::Amf3Marker::Object;
    return isAmf ? readAmfEnvelope(bytes) : readJsonEnvelope(bytes);
}

} // namespace

Value parseHTTPResponse(ByteView bytes)
{
    const Value envelope = readEnvelope(Base64::decodeToByteArray(asText(bytes)));
    return envelope.hasValue() ? envelope : readEnvelope(bytes);
}

Value parseSocketResponse(ByteView bytes, bool tryUncompress)
{
    if (tryUncompress) {
        if (const std::optional<Bytes> inflated = codec::inflateRaw(bytes))
            return readEnvelope(*inflated);
        if (SAPIFormatSettings::compress != SAPIFormatSettings::COMPRESS_NONE)
            logUnreadable("TBSocket error: cant uncompress package using ZLIB.deflateRaw.", bytes);
    }
    return readEnvelope(bytes);
}

} // namespace mq::sapi::SAPIResponseParser
