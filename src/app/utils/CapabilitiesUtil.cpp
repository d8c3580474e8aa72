/*
 * Reads the runtime's device capabilities and gives them in three forms: text for logs, an object
 * of values, and fields added to a statistics object. Each call queries the device anew.
 */
#include "app/utils/CapabilitiesUtil.h"

#include "platform/runtime/Desktop.h"
#include "platform/runtime/Runtime.h"

#include <fmt/chrono.h>

namespace mq::app::CapabilitiesUtil {

namespace {

// Turns empty text into an absent value, which the callers treat as unknown.
Value ifKnown(const std::string& text)
{
    return text.empty() ? Value() : Value(text);
}

std::string orUndefined(const std::string& text)
{
    return ifKnown(text).toString();
}

std::string timeLine()
{
    const std::tm now = fmt::localtime(static_cast<std::time_t>(runtime::wallTime() / 1000));
    // Division drops part hours: an offset of 19800 s gives 5 and prints "GMT+5". The sign is
    // printed by itself, which is why the number goes through abs: -10800 s gives "GMT-3".
    const long hours = now.tm_gmtoff / 3600;
    // UTC itself reads "GMT-0", as the server has always received it.
    return fmt::format("TIME: {:%H:%M:%S %d.%m.%Y} (GMT{}{})", now, hours > 0 ? '+' : '-', std::abs(hours));
}

const char* deviceKind(const std::string& os)
{
    // The search is case-sensitive and matches anywhere in the name, so "Windows 10" is a "pc". A
    // system that mentions none of the three names is "unknown".
    const auto mentions = [&](const char* name) { return os.find(name) != std::string::npos; };
    if (mentions("Windows") || mentions("Linux"))
        return "pc";
    return mentions("Mac") ? "mac" : "unknown";
}

} // namespace

std::string getInfo(bool withTime)
{
    const runtime::Capabilities device = runtime::capabilities();
    const std::string info =
        fmt::format("PLAYER: {} ({}), ver: {}{}\nOS: {}, {} [{}], {}x{}\nEI_AVAIL: false",
                    orUndefined(device.playerType), orUndefined(device.manufacturer), orUndefined(device.version),
                    device.isDebugger ? " [DEBUG]" : "", orUndefined(device.os), orUndefined(device.cpuArchitecture),
                    orUndefined(device.language), device.screenResolutionX, device.screenResolutionY);
    return withTime ? info + "\n" + timeLine() : info;
}

Value getInfoObject()
{
    const runtime::Capabilities device = runtime::capabilities();
    Value info = Value::object();
    info.set("playerType", ifKnown(device.playerType));
    info.set("os", ifKnown(device.os));
    info.set("language", ifKnown(device.language));
    info.set("manufacturer", ifKnown(device.manufacturer));
    // Unlike the texts above, the resolution is set without a check, so both numbers are there in
    // every result.
    info.set("screenResolutionX", device.screenResolutionX);
    info.set("screenResolutionY", device.screenResolutionY);
    return info;
}

// The parameter is a copy of the handle, but values share their content, so the caller's object
// receives the fields. Unknown texts are stored here as empty strings, not left out.
void fillUpStatsObject(Value stats)
{
    const runtime::Capabilities device = runtime::capabilities();
    stats.set("lang", device.language);
    stats.set("device", deviceKind(device.os));
    stats.set("os", device.os);
    stats.set("resolution", fmt::format("{}x{}", device.screenResolutionX, device.screenResolutionY));
    stats.set("runtime", device.version);
}

} // namespace mq::app::CapabilitiesUtil
