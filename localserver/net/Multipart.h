#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mq::server {

/// The parts of a "multipart/form-data" body by their names, as views into it. Throws when it is no such form.
std::map<std::string, std::string_view> parseMultipart(std::string_view contentType, std::string_view body);

} // namespace mq::server
