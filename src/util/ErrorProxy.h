#pragma once

#include "platform/core/Value.h"

#include <exception>
#include <string>

namespace mq {

/// A failure that a load or a connection reports instead of throwing.
struct ErrorEvent {
    /// The event's name, such as "ioError".
    std::string type;
    std::string text;
    int errorID = 0;
    /// What failed, for the reader of the log.
    std::string target;
};

/// The one value in which a recoverable failure travels, whatever failed. ErrorProxyFactory makes it; a text that the
/// failure did not have is empty. Where there may be no failure, pass a `std::optional<ErrorProxy>`.
class ErrorProxy {
public:
    enum class Source { Texts, Error, Event };

    Source source() const { return _source; }
    const std::string& getCode() const { return _code; }
    const std::string& getMessage() const { return _message; }
    const std::string& getType() const { return _type; }
    const std::string& getStack() const { return _stack; }
    std::string toString() const;
    ErrorProxy clone() const { return *this; }

    /// The texts that are not empty, as an object for the log.
    Value toValue() const;

private:
    friend struct ErrorProxyFactory;

    ErrorProxy(Source source, std::string message, std::string code, std::string type, std::string stack);

    std::string describeTexts() const;

    Source _source;
    std::string _message;
    std::string _code;
    std::string _type;
    std::string _stack;
};

struct ErrorProxyFactory {
    static ErrorProxy create(const std::exception& error);
    static ErrorProxy create(const ErrorEvent& event);
    static ErrorProxy create(const ErrorProxy& error) { return error; }
    static ErrorProxy create(std::string message, std::string code = {}, std::string type = {}, std::string stack = {});
};

} // namespace mq
