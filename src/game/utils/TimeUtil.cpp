/*
 * Breaks a number of seconds into days, hours and minutes, and words each part through
 * AppSYS::locale, which has to be set by then. One helper does the splitting for the list, the
 * joined text and the countdown; getHoursMinsAndSecs() only does arithmetic and needs no locale.
 */
#include "game/utils/TimeUtil.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/utils/TextUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace mq::game::TimeUtil {

namespace {

/// Empty only when there is no time left and minutes are rounded up.
std::vector<std::string> durationParts(int seconds, Wording wording)
{
    const auto [allUnits, wholeMinutes] = wording;
    std::vector<std::string> parts;
    const auto add = [&](std::string_view unitKey, int value) {
        if (value > 0 || allUnits)
            parts.push_back(withUnit(unitKey, value));
    };
    const double total = std::max(seconds, 0);
    // Kept as a fraction so that it can be rounded either way: 61 seconds are 1 minute when cut
    // and 2 when rounded up.
    const double minutes = std::fmod(total, SECONDS_PER_HOUR) / SECONDS_PER_MINUTE;
    add("time.day", trunc32(total / SECONDS_PER_DAY));
    add("time.hour", trunc32(std::fmod(total, SECONDS_PER_DAY) / SECONDS_PER_HOUR));
    add("time.minute", trunc32(wholeMinutes ? minutes : std::ceil(minutes)));
    // Below a minute, whole minutes may leave no part, so 45 is given as seconds. Negative input
    // has become 0 by now and is given as 0 seconds.
    if (parts.empty() && wholeMinutes)
        parts.push_back(withUnit("time.second", trunc32(total)));
    return parts;
}

} // namespace

std::string withUnit(std::string_view unitKey, int value)
{
    return AppSYS::locale->text(unitKey, {{"value", value}});
}

std::array<std::string, 3> getHoursMinsAndSecs(int seconds)
{
    using TextUtil::formatDoubleDigitNum;
    // Hours do not wrap at a day: 90000 gives "25", "00", "00".
    return {formatDoubleDigitNum(seconds / 3600), formatDoubleDigitNum(seconds / 60 % 60),
            formatDoubleDigitNum(seconds % 60)};
}

std::string getShortTimeInHoursAndMin(int seconds, Wording wording)
{
    const std::vector<std::string> parts = durationParts(seconds, wording);
    return parts.empty() ? withUnit("time.minute", 0) : join(parts, " ");
}

std::vector<std::string> getShortTimeInHoursAndMinArray(int seconds, Wording wording)
{
    std::vector<std::string> parts = durationParts(seconds, wording);
    if (parts.empty())
        parts.push_back(AppSYS::locale->text("time.minute", {{"value", ">1"}}));
    return parts;
}

std::string getCountdown(double milliseconds)
{
    return getShortTimeInHoursAndMin(trunc32(milliseconds / 1000), {.wholeMinutes = true});
}

} // namespace mq::game::TimeUtil
