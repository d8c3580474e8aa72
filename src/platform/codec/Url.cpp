/*
 * Turns text into percent-encoded form and back, byte by byte, and builds form strings on top of
 * that. Names and values are encoded before they are joined and split before they are decoded, so
 * an escaped & or = does not act as a separator. Decoding does not fail: what is no valid escape
 * passes through.
 */
#include "platform/codec/Url.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace mq::codec {

namespace {

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::optional<char> leadingEscape(std::string_view text)
{
    std::uint8_t byte = 0;
    // from_chars stops at the first character that is no hexadecimal digit, so %4G ends one short
    // and is no escape.
    if (text.size() < 3 || text[0] != '%' ||
        std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string urlEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
    }
    return encoded;
}

std::string urlDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = leadingEscape(text);
        // Only a bare plus becomes a blank; %2B is an escape and gives a real plus.
        decoded += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string encodeForm(const Value& fields)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields.members()) {
        const std::string text = value.isArray() || value.isObject() ? toJson(value) : value.toString();
        pairs.push_back(urlEncode(name) + '=' + urlEncode(text));
    }
    return join(pairs, "&");
}

Value decodeForm(std::string_view form)
{
    Value fields = Value::object();
    for (const std::string& pair : split(form, "&")) {
        // Only the first = separates: b=1=2 gives b the text 1=2, and a alone gives an empty text.
        const std::size_t equals = pair.find('=');
        if (!pair.empty())
            fields.set(urlDecode(pair.substr(0, equals)),
                       equals == pair.npos ? "" : urlDecode(pair.substr(equals + 1)));
    }
    return fields;
}

} // namespace mq::codec
