/*
 * Cuts a form body at its boundary marks and maps each part's name to its content without copying,
 * so the body must outlive the result.
 */
#include "localserver/net/Multipart.h"

#include "platform/core/Error.h"

namespace mq::server {

namespace {

/// Gives what stands before the mark, and moves `text` past it.
std::string_view takeUntil(std::string_view& text, std::string_view mark)
{
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos)
        throw Error("Malformed multipart form");
    const std::string_view taken = text.substr(0, position);
    text.remove_prefix(position + mark.size());
    return taken;
}

} // namespace

std::map<std::string, std::string_view> parseMultipart(std::string_view contentType, std::string_view body)
{
    takeUntil(contentType, "boundary=");
    const std::string boundary = "--" + std::string(contentType);

    std::map<std::string, std::string_view> parts;
    takeUntil(body, boundary);
    // Two dashes right after a boundary mark the end of the form.
    while (!body.starts_with("--")) {
        std::string_view headers = takeUntil(body, "\r\n\r\n");
        // The leading space keeps "filename" from matching.
        takeUntil(headers, " name=\"");
        const std::string name(takeUntil(headers, "\""));
        // The line break before the boundary belongs to the mark, not the content. A repeated name
        // keeps its last part.
        parts[name] = takeUntil(body, "\r\n" + boundary);
    }
    return parts;
}

} // namespace mq::server
