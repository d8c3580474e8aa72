#pragma once

#include "platform/core/Error.h"

namespace mq::server {

/// A refusal, which reaches the client as the "error" of its answer. The client tells some apart by type or code.
class ApiError : public Error {
public:
    static constexpr int REFUSED = 500;

    ApiError(std::string type, const std::string& message, int code = REFUSED)
        : Error(message, code), _type(std::move(type))
    {
    }

    const std::string& type() const { return _type; }
    const char* name() const override { return "ApiError"; }

private:
    std::string _type;
};

/// Refuses a request that breaks a rule of the game, which an honest client checks before it asks.
[[noreturn]] inline void refuse(const char* why)
{
    throw ApiError("UserError.NotAllowed", why);
}

inline void require(bool holds, const char* otherwise)
{
    if (!holds)
        refuse(otherwise);
}

} // namespace mq::server
