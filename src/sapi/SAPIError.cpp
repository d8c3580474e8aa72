/*
 * Brings server answers and transport failures into one error form, which can then be written as
 * text or as a value.
 */
#include "sapi/SAPIError.h"

#include "platform/core/Text.h"
#include "sapi/tools/Envelope.h"

#include <fmt/format.h>

namespace mq::sapi {

namespace {

// Accepts a stack sent as an array of lines, joined with line breaks, or as a single value.
std::string stackText(const Value& stack)
{
    if (!stack.isArray())
        return textOrEmpty(stack);
    std::vector<std::string> lines;
    for (const Value& line : stack.items())
        lines.push_back(textOrEmpty(line));
    return join(lines, "\n");
}

} // namespace

SAPIError SAPIError::fromAnswer(const Value& error)
{
    // An error that is not an object becomes the message as a whole. The internal flag is not
    // named here and keeps its default of true.
    return {.code = textOrEmpty(error["code"]),
            .name = textOrEmpty(error["name"]),
            .message = textOrEmpty(error.isObject() ? error["message"] : error),
            .stack = stackText(error["stack"]),
            .details = error["details"],
            .type = textOrEmpty(error["type"])};
}

SAPIError SAPIError::fromTransport(const ErrorProxy& source)
{
    return {.isInternal = false,
            .code = source.getCode(),
            .name = "external",
            .message = source.getMessage(),
            .stack = source.getStack(),
            .type = source.getType()};
}

std::string SAPIError::toString() const
{
    // Code 7, name Denied and message no give "internal(7): [Denied] no". Stack and type are added
    // only when not empty, whereas toValue keeps every field.
    std::string text = fmt::format("{}({}): [{}] {}", isInternal ? "internal" : "external", code, name, message);
    if (!stack.empty())
        text += "\nstack: " + stack;
    if (!type.empty())
        text += "\ntype: " + type;
    return text;
}

Value SAPIError::toValue() const
{
    return Value::object({{"isInternal", isInternal},
                          {"code", code},
                          {"name", name},
                          {"message", message},
                          {"stack", stack},
                          {"details", details},
                          {"type", type}});
}

} // namespace mq::sapi
