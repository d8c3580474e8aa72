#include "sapi/tools/SAPIFormatSettings.h"

#include "platform/core/Json.h"

namespace mq::sapi {

Value SAPIFormatSettings::protocolObject()
{
    Value record = Value::object({{"serialize", format}});
    if (compress != COMPRESS_NONE)
        record.set("compress", compress);
    return Value::object({{"format", record}});
}

std::string SAPIFormatSettings::protocolObjectString()
{
    return toJson(protocolObject());
}

} // namespace mq::sapi
