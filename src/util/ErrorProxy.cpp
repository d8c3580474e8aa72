#include "util/ErrorProxy.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

namespace mq {

namespace {

/// Error events are never relayed, so they are always seen at their target.
constexpr int AT_TARGET_PHASE = 2;

} // namespace

ErrorProxy::ErrorProxy(Source source, std::string message, std::string code, std::string type, std::string stack)
    : _source(source), _message(std::move(message)), _code(std::move(code)), _type(std::move(type)),
      _stack(std::move(stack))
{
}

std::string ErrorProxy::toString() const
{
    if (_source == Source::Error)
        return _message.empty() ? _type : _type + ": " + _message;
    if (_source == Source::Event)
        return fmt::format(R"([ErrorEvent type="{}" text="{}" errorID={}])", _type, _message, _code);
    return describeTexts();
}

std::string ErrorProxy::describeTexts() const
{
    std::vector<std::string> details;
    if (!_code.empty())
        details.push_back("code=" + _code);
    if (!_type.empty())
        details.push_back("type=" + _type);
    if (!_message.empty())
        details.push_back("message=" + _message);
    return details.empty() ? "Custom error" : "Custom error: " + join(details, ", ");
}

Value ErrorProxy::toValue() const
{
    const auto unlessEmpty = [](const std::string& text) { return text.empty() ? Value() : Value(text); };
    Value value = Value::object();
    value.set("code", unlessEmpty(_code));
    value.set("type", unlessEmpty(_type));
    value.set("message", unlessEmpty(_message));
    value.set("stack", unlessEmpty(_stack));
    return value;
}

ErrorProxy ErrorProxyFactory::create(const std::exception& error)
{
    const auto* ours = dynamic_cast<const Error*>(&error);
    return {ErrorProxy::Source::Error,
            error.what(),
            std::to_string(ours ? ours->errorID() : 0),
            ours ? ours->name() : "Error",
            {}};
}

ErrorProxy ErrorProxyFactory::create(const ErrorEvent& event)
{
    return {ErrorProxy::Source::Event, event.text, std::to_string(event.errorID), event.type,
            fmt::format("target={}, phase={}", event.target, AT_TARGET_PHASE)};
}

ErrorProxy ErrorProxyFactory::create(std::string message, std::string code, std::string type, std::string stack)
{
    return {ErrorProxy::Source::Texts, std::move(message), std::move(code), std::move(type), std::move(stack)};
}

} // namespace mq
