#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Splits durations into days, hours and minutes, worded by the text catalogue.
namespace mq::game::TimeUtil {

inline constexpr double SECONDS_PER_MINUTE = 60;
inline constexpr double MINUTES_PER_HOUR = 60;
inline constexpr double HOURS_PER_DAY = 24;
inline constexpr double SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
inline constexpr double SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
inline constexpr double MINUTES_PER_DAY = MINUTES_PER_HOUR * HOURS_PER_DAY;
inline constexpr double MAX_TIMER_DELAY = 5'400'000;

/// A number with the unit of a "time.…" key.
std::string withUnit(std::string_view unitKey, int value);

/// Each with at least two digits.
std::array<std::string, 3> getHoursMinsAndSecs(int seconds);

/// How a duration is worded, as in `getShortTimeInHoursAndMin(seconds, {.wholeMinutes = true})`.
struct Wording {
    /// Units that are 0 are left out unless this is set.
    bool allUnits = false;
    /// Minutes rounded down, and less than one given in seconds; otherwise minutes are rounded up.
    bool wholeMinutes = false;
};

/// "1d 2h 3m".
std::string getShortTimeInHoursAndMin(int seconds, Wording wording = {});
std::vector<std::string> getShortTimeInHoursAndMinArray(int seconds, Wording wording = {});
/// The same with whole minutes, for a wait in milliseconds.
std::string getCountdown(double milliseconds);

} // namespace mq::game::TimeUtil
