/*
 * Feeds any input through the JSON parser and checks that whatever parses survives being written
 * and parsed again.
 */
#include "fuzz/Fuzz.h"
#include "fuzz/SampleMessage.h"

namespace mq::fuzz {

std::vector<Bytes> seeds()
{
    return {toBytes(toJson(sampleMessage())), toBytes(R"(["\ud83c\udf19", -0.0, 1e308])")};
}

void consume(ByteView input)
{
    const Value value = parseJson(asText(input));
    expect(parseJson(toJson(value)) == value, "what was read is written so that it reads the same");
}

} // namespace mq::fuzz
