/*
 * Pins the AMF3 byte form from both sides by sending JSON text through parseJson and writeAmf3,
 * and bytes through readAmf3 and toJson. Forms that the writer itself makes are checked both ways,
 * other legal forms by reading alone. The remaining cases cover references to shared containers,
 * and input that must end in a CodecError.
 */
#include "platform/codec/Amf3.h"

#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace mq::codec {

TEST(Amf3, ReadsAndWritesTheDocumentedForms)
{
    // Integers take 7 bits a byte, and 8 in a fourth byte: 128 is 1 << 7, so 0x81 0x00. Outside
    // the signed 29 bits, as at 268435456, a double is written. A repeated string becomes an
    // index, but the empty one takes no place in that table, so "a" is string 0.
    const std::pair<const char*, Bytes> forms[] = {
        {"null", {0x01}},
        {"false", {0x02}},
        {"true", {0x03}},
        {"127", {0x04, 0x7F}},
        {"128", {0x04, 0x81, 0x00}},
        {"16384", {0x04, 0x81, 0x80, 0x00}},
        {"2097151", {0x04, 0xFF, 0xFF, 0x7F}},
        {"2097152", {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"268435455", {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"-1", {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"-268435456", {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"268435456", {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"-1.5", {0x05, 0xBF, 0xF8, 0, 0, 0, 0, 0, 0}},
        {R"("я")", {0x06, 0x05, 0xD1, 0x8F}},
        {R"(["","a","","a"])", {0x09, 0x09, 0x01, 0x06, 0x01, 0x06, 0x03, 'a', 0x06, 0x01, 0x06, 0x00}},
        {R"({"b":{"b":1},"a":"b"})",
         {0x0A, 0x0B, 0x01, 0x03, 'b', 0x0A, 0x01, 0x00, 0x04, 0x01, 0x01, 0x03, 'a', 0x06, 0x00, 0x01}},
    };
    for (const auto& [json, bytes] : forms) {
        EXPECT_EQ(toJson(readAmf3(bytes)), json);
        EXPECT_EQ(writeAmf3(parseJson(json)), bytes) << json;
    }
}

TEST(Amf3, ReadsWhatOnlyOtherWritersProduce)
{
    // 0x13 reads as an inline object with inline traits, not dynamic, and 19 >> 4 = 1 sealed
    // member.
    const std::pair<const char*, Bytes> forms[] = {
        // A sealed class "P" with the member x, then a second instance through a reference to its traits.
        {R"([{"x":1},{"x":2}])", {0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 1, 0x0A, 0x01, 0x04, 2}},
        {R"({"k":true,"0":null})", {0x09, 0x03, 0x03, 'k', 0x03, 0x01, 0x01}},
        // A date takes a place among the referable objects.
        {"[2,2]", {0x09, 0x05, 0x01, 0x08, 0x01, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x02}},
        {"[7,255]", {0x0C, 0x05, 7, 255}},
        {R"("<a/>")", {0x0B, 0x09, '<', 'a', '/', '>'}},
    };
    for (const auto& [json, bytes] : forms)
        EXPECT_EQ(toJson(readAmf3(bytes)), json);
}

TEST(Amf3, SharedContainersTravelOnce)
{
    // The outer array is object 0 and the first [5] object 1, so the second is written as 1 << 1 =
    // 0x02.
    const Value shared = Value::array({5});
    const Bytes bytes{0x09, 0x05, 0x01, 0x09, 0x03, 0x01, 0x04, 0x05, 0x09, 0x02};
    EXPECT_EQ(writeAmf3(Value::array({shared, shared})), bytes);
    EXPECT_EQ(toJson(readAmf3(bytes)), "[[5],[5]]");
}

TEST(Amf3, RefusesMalformedInput)
{
    const Bytes whole = writeAmf3(parseJson(R"({"list":[1,2.5,"text"],"inner":{"list":null}})"));
    // Each shorter prefix, the empty one included, must throw instead of giving a partial value.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(readAmf3(ByteView(whole).first(size)), CodecError) << size;

    for (const Bytes& bytes :
         {Bytes{0x06, 0x00}, Bytes{0x0A, 0x01}, Bytes{0x09, 0x00}, Bytes{0x42}, Bytes{0x0A, 0x07, 0x01},
          Bytes{0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, Bytes{0x09, 0x03, 0x01, 0x09, 0x00} /* holds itself */})
        EXPECT_THROW(readAmf3(bytes), CodecError);
}

TEST(Amf3, ReferencesCannotBlowATreeUp)
{
    // Unfolded, this holds 2^40 ones, yet each doubling adds just five bytes.
    Value doubled = Value::array({1});
    for (int i = 0; i < 40; ++i)
        doubled = Value::array({doubled, doubled});
    const Bytes wide = writeAmf3(doubled);
    EXPECT_THROW(readAmf3(wide), CodecError);

    // Each link holds the one before it by reference, so the bytes themselves are only three levels deep.
    Value links = Value::array({Value::array()});
    for (int i = 0; i < MAX_VALUE_DEPTH; ++i)
        links.push(Value::array({links[i]}));
    const Bytes deep = writeAmf3(links);
    EXPECT_THROW(readAmf3(deep), CodecError);
}

} // namespace mq::codec
