#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns numbers and durations into the text that the player reads.
namespace mq::game::TextUtil {

/// "1 200 000"
std::string formatBigNumber(int value, std::string_view separator = " ");
/// "07"
std::string formatDoubleDigitNum(int n);
/// "12.5%": cut, not rounded, to one decimal more than `decimals`.
std::string formatPercents(double fraction, int decimals = 0);
/// "1.23e4" from 1000 on; a whole number below that.
std::string formatExponential(double value, int digits, std::string_view decimalSeparator = ".");

/// "02:05"; the minutes stop at 60.
std::string formatShortTimer(int seconds);
/// "01:02:05"; the hours stop at 99.
std::string formatLongTimer(int seconds);
/// "1:05", and "59" below a minute.
std::string formatBattleTimer(int milliseconds);
/// Only the units that are needed: "0.5", "1:05", "1:00:00".
std::string formatMiliseconds(int milliseconds);

/// Rounded seconds with their short unit.
std::string formatMsReadableSeconds(double milliseconds);
/// The largest unit alone.
std::string formatMsReadableShort(double milliseconds);
/// Days, hours and minutes, where they are not 0; seconds below a minute.
std::string formatMsReadableLong(double milliseconds);

/// The first character in upper case, the rest in lower case.
std::string upFirst(std::string_view text);
/// Markup that shows a plain text in a colour.
std::string formatHtmlColor(std::string_view text, std::string_view color = "#FF0000");
/// Whether there is anything but white space.
bool checkEnabledString(std::string_view text);
/// The largest font size from `size` down to 10 at which the text fits the width.
int getCurrentSize(std::string_view text, int size, double maxWidth, bool bold = false,
                   std::optional<double> widthFactor = {});

} // namespace mq::game::TextUtil
