/*
 * Formats numbers, timers and durations for display, and finds a font size at which a text fits.
 * The functions share no state. The timers split whole numbers by division, while the readable
 * durations leave the wording of the units to TimeUtil. The font search measures with a vector
 * text field built by TFGenerator.
 */
#include "game/utils/TextUtil.h"

#include "game/utils/TFGenerator.h"
#include "game/utils/TimeUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/vector/TextField.h"
#include "util/HTMLUtil.h"
#include "util/MathUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mq::game::TextUtil {

namespace {

/// The days, hours and minutes that are not 0, or else the seconds.
std::vector<std::string> readableParts(double milliseconds)
{
    return TimeUtil::getShortTimeInHoursAndMinArray(trunc32(milliseconds / 1000), {.wholeMinutes = true});
}

} // namespace

std::string formatBigNumber(int value, std::string_view separator)
{
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the positions still to be visited. The
    // sign is not counted as a digit: -123456 becomes "-123 456", with no separator after the
    // minus.
    for (std::size_t group = text.size(); group > firstDigit + 3;) {
        group -= 3;
        text.insert(group, separator);
    }
    return text;
}

std::string formatDoubleDigitNum(int n)
{
    return fmt::format("{:02}", n);
}

std::string formatPercents(double fraction, int decimals)
{
    // 0.29 * 100 falls just short of 29, and cutting that would show 28.9.
    constexpr double REPRESENTATION_MARGIN = 1 + 1e-14;
    return numberToString(MathUtil::roundNumber(fraction * 100 * REPRESENTATION_MARGIN, decimals + 1)) + "%";
}

std::string formatExponential(double value, int digits, std::string_view decimalSeparator)
{
    // NaN is not below 1000, so it needs the second test. Past it the exponent is positive, which
    // is why "e+" splits the text in two; std::stoi then drops the leading zero, and 12345 with
    // two digits gives "1.23e4".
    if (value < 1000 || !std::isfinite(value))
        return toFixed(value, 0);
    const std::vector<std::string> parts = split(fmt::format("{:.{}e}", value, std::max(digits, 0)), "e+");
    return fmt::format("{}e{}", replaceAll(parts[0], ".", decimalSeparator), std::stoi(parts[1]));
}

std::string formatShortTimer(int seconds)
{
    return fmt::format("{:02}:{:02}", std::min(seconds / 60, 60), seconds % 60);
}

std::string formatLongTimer(int seconds)
{
    return fmt::format("{:02}:{:02}:{:02}", std::min(seconds / 3600, 99), seconds % 3600 / 60, seconds % 60);
}

std::string formatBattleTimer(int milliseconds)
{
    const int seconds = milliseconds / 1000;
    return seconds >= 60 ? fmt::format("{}:{:02}", seconds / 60, seconds % 60) : std::to_string(seconds % 60);
}

std::string formatMiliseconds(int milliseconds)
{
    const int seconds = milliseconds / 1000;
    std::string text = seconds >= 3600 ? fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                                       : formatBattleTimer(milliseconds);
    // The fraction is not 0 here, so trimming ends at one of its digits and cannot reach the
    // seconds: "10.500" becomes "10.5".
    if (const int fraction = milliseconds % 1000; fraction != 0) {
        text += fmt::format(".{:03}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::string formatMsReadableSeconds(double milliseconds)
{
    return TimeUtil::withUnit("time.secondShort", trunc32(roundHalfUp(milliseconds / 1000)));
}

std::string formatMsReadableShort(double milliseconds)
{
    // With whole minutes the list has at least one part, so front() has something to return.
    return readableParts(milliseconds).front();
}

std::string formatMsReadableLong(double milliseconds)
{
    return join(readableParts(milliseconds), " ");
}

std::string upFirst(std::string_view text)
{
    return utf8::toUpper(utf8::substr(text, 0, 1)) + utf8::toLower(utf8::substr(text, 1));
}

std::string formatHtmlColor(std::string_view text, std::string_view color)
{
    return fmt::format("<font COLOR=\"{}\">{}</font>", color, HTMLUtil::getSafeText(text));
}

bool checkEnabledString(std::string_view text)
{
    constexpr std::u32string_view WHITE_SPACE = U" \t\n\v\f\r\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                                U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000\uFEFF";
    // Decoded first, because several of these characters take more than one byte in UTF-8. An
    // empty text gives false.
    return utf8::decode(text).find_first_not_of(WHITE_SPACE) != std::u32string::npos;
}

// Tries sizes downwards and stops at the first whose scaled width plus 4 is strictly below the
// limit: for 200, a width of 196 is too wide. Size 10 is returned without being measured, and a
// starting size of 10 or less comes back unchanged.
int getCurrentSize(std::string_view text, int size, double maxWidth, bool bold, std::optional<double> widthFactor)
{
    constexpr int SMALLEST_SIZE = 10;
    constexpr double SPARE_WIDTH = 4;

    const Ref<vec::TextField> field = TFGenerator().fontDefault().bold(bold).autoSizeLeft().tf();
    field->setText(text);
    for (; size > SMALLEST_SIZE; --size) {
        field->setTextFormat({.size = size});
        if (field->textWidth() * widthFactor.value_or(1) + SPARE_WIDTH < maxWidth)
            break;
    }
    return size;
}

} // namespace mq::game::TextUtil
