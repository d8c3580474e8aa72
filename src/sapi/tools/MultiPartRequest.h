#pragma once

#include "platform/core/Value.h"
#include "platform/net/HttpLoader.h"

namespace mq::sapi {

/// Builds the multipart form of a developer upload: the fields first, then the files.
class MultiPartRequest {
public:
    /// One field for each member of the object.
    void addFields(const Value& fields);
    void addField(std::string_view name, std::string_view value);
    void addFile(std::string_view fieldName, ByteView bytes, std::string_view mimeType, std::string_view fileName);

    net::HttpRequest getRequest(std::string url) const;

private:
    /// Each is a whole part but for its boundary line.
    std::vector<std::string> _fields;
    std::vector<std::string> _files;
};

} // namespace mq::sapi
