/*
 * Falls back on a reporter with empty methods, whose `init` puts it in `_instance` until a later
 * reporter replaces it.
 */
#include "util/ServerReporter.h"

namespace mq {

namespace {

class SilentReporter final : public ServerReporter {
    void logInfo(const std::string&, const std::string&, const std::string&) override {}
    void logSAPIError(const sapi::SAPIError&) override {}
};

} // namespace

ServerReporter& ServerReporter::instance()
{
    if (!_instance)
        create<SilentReporter>();
    return *_instance;
}

} // namespace mq
