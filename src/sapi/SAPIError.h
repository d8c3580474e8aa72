#pragma once

#include "util/ErrorProxy.h"

namespace mq::sapi {

/// Why a call failed. A text that the failure did not have is empty.
struct SAPIError {
    /// The server answered with an error; otherwise the transport failed or the answer was unreadable.
    bool isInternal = true;
    std::string code;
    std::string name;
    std::string message;
    std::string stack;
    Value details;
    std::string type;

    /// From the "error" object of an answer.
    static SAPIError fromAnswer(const Value& error);
    static SAPIError fromTransport(const ErrorProxy& source);

    std::string toString() const;
    /// For the log.
    Value toValue() const;
};

/// The codes that have a message of their own in the fatal-error box.
namespace AppErrorCodes {
inline constexpr std::string_view BAN_ERROR_CODE = "1028";
inline constexpr std::string_view BAN_ERROR_CODE_2 = "2";
/// The game runs more than once.
inline constexpr std::string_view WRONG_SID_ERROR_CODE = "10052";
inline constexpr std::string_view IDLE_ERROR = "91011";
} // namespace AppErrorCodes

inline constexpr std::string_view REQUEST_MAX_TIMEOUT_CODE = "SAPI: request timeout";
inline constexpr std::string_view REDIRECT_LOOP_CODE = "SAPI: redirect loop";

} // namespace mq::sapi
