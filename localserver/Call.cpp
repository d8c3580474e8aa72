/*
 * Finds the sender's account and reads the parameters that need more than a plain lookup. The
 * accessors look the account up by uid at each call, so they are of use only after the session is
 * identified.
 */
#include "localserver/Call.h"

#include "localserver/Server.h"
#include "localserver/clan/Clans.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace mq::server {

std::string plainText(std::string_view text)
{
    constexpr char32_t LAST_C0 = 0x1F;
    constexpr char32_t DELETE = 0x7F;
    constexpr char32_t LAST_C1 = 0x9F;
    // Decoded first, because bytes from 0x80 to 0x9F also occur inside longer characters: "ß" is
    // C3 9F.
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t character) {
        return character <= LAST_C0 || (character >= DELETE && character <= LAST_C1);
    });
    return utf8::encode(characters);
}

const Account& Call::player() const
{
    return server.accounts.get(uid);
}

Account& Call::editPlayer() const
{
    return server.accounts.edit(uid);
}

const Account& Call::member() const
{
    if (player().clan.id == 0)
        throw ApiError(clans::NOT_A_MEMBER, "The player is in no clan");
    return player();
}

std::string Call::text(std::string_view name, std::size_t limit) const
{
    // Cleaned before it is cut, so dropped characters use up none of the limit.
    return utf8::substr(plainText(params.getString(name, true)), 0, limit);
}

Value Call::tree(std::string_view name) const
{
    const Value& parameter = params.value()[name];
    return parameter.isString() ? parseJson(parameter.toString()) : parameter;
}

} // namespace mq::server
