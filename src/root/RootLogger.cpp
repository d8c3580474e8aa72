/*
 * Stamps launcher lines with the runtime's timer, as in "[1520ms] : text", and drops them while no
 * logger is set.
 */
#include "root/RootLogger.h"

#include "platform/runtime/Runtime.h"
#include "root/RootSYS.h"

#include <fmt/format.h>

namespace mq::app {

void RootLogger::write(const std::string& text)
{
    _strings.push_back(fmt::format("[{}ms] : {}", runtime::getTimer(), text));
}

void rootLog(const std::string& text)
{
    if (RootSYS::logger)
        RootSYS::logger->write(text);
}

} // namespace mq::app
