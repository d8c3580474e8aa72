#pragma once

#include "platform/core/Value.h"

namespace mq::sapi {

/// The form in which the client asks the server to answer.
struct SAPIFormatSettings {
    static constexpr std::string_view FORMAT_JSON = "json";
    static constexpr std::string_view FORMAT_AMF = "amf";
    static constexpr std::string_view COMPRESS_NONE = "none";
    static constexpr std::string_view COMPRESS_DEFLATE = "deflateRaw";

    static inline std::string_view format = FORMAT_JSON;
    /// Applies to the socket only.
    static inline std::string_view compress = COMPRESS_NONE;

    /// {"format": {"serialize": …, "compress": …}}, the latter only when there is compression.
    static Value protocolObject();
    static std::string protocolObjectString();
};

} // namespace mq::sapi
