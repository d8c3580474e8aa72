/*
 * Runs a function macro by name: "num" first, as it needs the language's virtual getNumeralIndex,
 * then the BUILT_INS table, then the functions added at run time. A function added under a
 * built-in name is therefore stored but not reached. Wrong arguments are thrown as MacroError,
 * which the expansion turns into a mark in the text.
 */
#include "app/locale/MacroFuncProcessor.h"

#include "app/locale/MacroError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "util/HTMLUtil.h"
#include "util/RandomUtil.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace mq::app {

namespace {

using Text = const std::string&;

std::vector<std::string> variantsOf(Text body)
{
    return split(body, "|");
}

// The mark itself looks like a tag, so it is escaped to be drawn as text by a label that reads
// markup.
[[noreturn]] void failInMarkup(Text message)
{
    throw MacroError(message, HTMLUtil::getSafeText(MacroError::MARK));
}

std::string bySex(Text argument, Text body)
{
    const auto variants = variantsOf(body);
    if (variants.size() < 2)
        throw MacroError("sex macro-func needs 2 variants of text: text=" + body);
    // Any argument but "female", an empty one included, takes the first variant.
    return variants[argument == "female" ? 1 : 0];
}

std::string byFlag(Text argument, Text body)
{
    if (argument != "true" && argument != "false")
        throw MacroError(fmt::format("bool macro-func failed: {} is not boolean", argument));
    auto variants = variantsOf(body);
    // Fills up an absent second variant with "", so {bool(false):new} gives nothing. Further
    // variants are dropped.
    variants.resize(2);
    return variants[argument == "true" ? 0 : 1];
}

std::string byIndex(Text argument, Text body)
{
    const double index = parseInt(argument);
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative numbers.
    if (!(index >= 0))
        throw MacroError(fmt::format("index macro-func failed: {} is not valid index", argument));
    const auto variants = variantsOf(body);
    // Compared as a double before trunc32, so a huge index is refused and not cut down to one that
    // fits. Counting starts at 0: {index(1):a|b|c} gives "b".
    if (index >= static_cast<double>(variants.size())) {
        throw MacroError(fmt::format("index macro-func failed: index is not match variant count: index={}, text={}",
                                     numberToString(index), body));
    }
    return variants[trunc32(index)];
}

std::string withSize(Text argument, Text body)
{
    const double size = parseInt(argument);
    if (!(size >= 0))
        failInMarkup(fmt::format("size macro-func failed: {} is not valid size", argument));
    return HTMLUtil::setFontSize(body, trunc32(size));
}

std::string withColor(Text argument, Text body)
{
    const double number = parseInt(argument, 16);
    if ((argument.size() != 3 && argument.size() != 6) || !(number >= 0))
        failInMarkup("color macro-func failed: wrong color parameter " + argument);
    int color = trunc32(number);
    // Doubles each hex digit of the short form. For "f80" the parts are 0, 0x080 * 0x110 = 0x8800
    // and 0xf00 * 0x1100 = 0xff0000, together 0xff8800.
    if (argument.size() == 3)
        color = (color & 0x00f) * 0x11 | (color & 0x0f0) * 0x110 | (color & 0xf00) * 0x1100;
    return HTMLUtil::setColor(body, color);
}

struct BuiltIn {
    std::string_view name;
    std::string (*run)(Text argument, Text body);
    // Lets the expansion keep a distrusted marker inside the new tags, so that only the player's
    // text is escaped and not the tags.
    bool addsMarkup = false;
    /// The others give "" for an empty body without looking at their argument.
    bool runsOnEmptyBody = false;
};

// "bool" and "index" run on an empty body so that a wrong argument is still reported.
constexpr BuiltIn BUILT_INS[] = {
    {.name = "sex", .run = bySex},
    {.name = "bool", .run = byFlag, .runsOnEmptyBody = true},
    {.name = "index", .run = byIndex, .runsOnEmptyBody = true},
    {.name = "random", .run = [](Text, Text body) -> std::string { return *RandomUtil::getItem(variantsOf(body)); }},
    {.name = "upper", .run = [](Text, Text body) { return utf8::toUpper(body); }},
    {.name = "lower", .run = [](Text, Text body) { return utf8::toLower(body); }},
    {.name = "upfirst",
     .run = [](Text, Text body) { return utf8::toUpper(utf8::substr(body, 0, 1)) + utf8::substr(body, 1); }},
    {.name = "bold", .run = [](Text, Text body) { return HTMLUtil::setBold(body); }, .addsMarkup = true},
    {.name = "italic", .run = [](Text, Text body) { return HTMLUtil::setItalic(body); }, .addsMarkup = true},
    {.name = "size", .run = withSize, .addsMarkup = true},
    {.name = "color", .run = withColor, .addsMarkup = true},
};

const BuiltIn* findBuiltIn(std::string_view name)
{
    const auto* found = std::ranges::find(BUILT_INS, name, &BuiltIn::name);
    return found == std::end(BUILT_INS) ? nullptr : found;
}

} // namespace

void BaseMacroFuncProcessor::addGlobalMacroFunc(std::string name, MacroFunc function)
{
    // An empty std::function would throw when called, so it is not stored. A name added twice
    // keeps the later function.
    if (function)
        _extraFunctions[std::move(name)] = std::move(function);
}

std::string BaseMacroFuncProcessor::processMacroFunc(Text name, Text argument, Text body) const
{
    // This comes before the empty-body shortcut, so "num" with an empty body still goes through
    // the checks in pluralForm.
    if (name == "num")
        return pluralForm(argument, body);
    if (const BuiltIn* builtIn = findBuiltIn(name))
        return body.empty() && !builtIn->runsOnEmptyBody ? "" : builtIn->run(argument, body);

    const auto extra = _extraFunctions.find(name);
    if (extra == _extraFunctions.end())
        throw MacroError("unknown macro-func: " + name);
    return extra->second(argument, body);
}

bool BaseMacroFuncProcessor::addsMarkup(std::string_view name)
{
    // False for "num" and for functions added at run time, as they are not in the table.
    const BuiltIn* builtIn = findBuiltIn(name);
    return builtIn && builtIn->addsMarkup;
}

std::string BaseMacroFuncProcessor::pluralForm(Text argument, Text body) const
{
    const double number = parseInt(argument);
    if (std::isnan(number))
        throw MacroError(fmt::format("num macro-func failed: {} is not number", argument));
    const auto variants = variantsOf(body);
    if (variants.size() < 2)
        throw MacroError("num macro-func needs at least 2 variants of text: text=" + body);
    // The sign is dropped, so -1 takes the form of 1. The index is capped at the last variant:
    // with two variants, a Russian 5 asks for index 2 and gets 1.
    return variants[std::min(getNumeralIndex(trunc64(std::abs(number))), variants.size() - 1)];
}

std::size_t RUMacroFuncProcessor::getNumeralIndex(std::int64_t number) const
{
    const auto lastDigit = number % 10;
    // The tens digit is checked first because 11 to 14 do not follow their last digit: 111 gives
    // 2, while 21 gives 0, 22 gives 1 and 25 gives 2.
    const bool isTeen = number % 100 / 10 == 1;
    if (isTeen || lastDigit == 0 || lastDigit > 4)
        return 2;
    return lastDigit == 1 ? 0 : 1;
}

} // namespace mq::app
