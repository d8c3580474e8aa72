#include "localserver/Call.h"

#include "localserver/Server.h"
#include "platform/core/Json.h"

namespace mq::server {

const Account& Call::player() const
{
    return server.accounts.get(uid);
}

Account& Call::editPlayer() const
{
    return server.accounts.edit(uid);
}

Value Call::tree(std::string_view name) const
{
    const Value& parameter = params.value()[name];
    return parameter.isString() ? parseJson(parameter.toString()) : parameter;
}

} // namespace mq::server
