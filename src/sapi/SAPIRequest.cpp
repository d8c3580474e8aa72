/*
 * Builds a call's parameters, creating the object only when the first one is set.
 */
#include "sapi/SAPIRequest.h"

namespace mq::sapi {

SAPIRequest::SAPIRequest(std::string method, Value params, Value filter)
    : method(std::move(method)), _params(std::move(params))
{
    if (filter.hasValue())
        setParam("filter", std::move(filter));
}

void SAPIRequest::setParam(std::string_view key, Value value)
{
    if (!_params.hasValue())
        _params = Value::object();
    _params.set(key, value.hasValue() ? std::move(value) : "");
}

void SAPIRequest::clearParam(std::string_view key)
{
    // Clearing a parameter on a request that has none leaves the parameters absent.
    if (_params.hasValue())
        _params.remove(key);
}

} // namespace mq::sapi
