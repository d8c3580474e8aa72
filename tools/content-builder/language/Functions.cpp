/*
 * Looks a function up by name in one table, checks the number of arguments against its entry and
 * calls it. Short functions sit in the table as lambdas; longer ones are defined above it. They
 * read their arguments relying on that check, so the limits of an entry must match what its
 * function reads. No state is kept between calls, so equal arguments give equal results, even for
 * rand.
 */
#include "language/Functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <numbers>

namespace mq::builder {

namespace {

using Arguments = const std::vector<Datum>&;

// Angles are degrees in the source language: multiplying by this gives radians, dividing goes
// back.
constexpr double DEGREE = std::numbers::pi / 180;
// No argument count exceeds this, so the upper limit never applies.
constexpr std::size_t MANY = SIZE_MAX;

/// Highlights lean towards moonlight and shadows towards the night sky, which keeps shaded colours rich.
constexpr const char* HIGHLIGHT = "#fffdf5";
constexpr const char* SHADOW = "#120d2e";

// Packs the colour into 24 bits with red on top: '#12ab00' gives 0x12ab00.
unsigned parseColor(const Datum& color)
{
    const std::string text = color.text();
    // The form is checked first because std::stoul() would quietly stop at the first character
    // that is no digit.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::runtime_error(fmt::format("'{}' is not a colour of the form #rrggbb", text));
    return static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
}

std::string hexByte(double value)
{
    // Clamping first keeps the result at two digits. 127.5 rounds to 128 and gives '80'.
    return fmt::format("{:02x}", std::lround(std::clamp(value, 0.0, 255.0)));
}

Datum mix(const Datum& from, const Datum& to, double share)
{
    const unsigned first = parseColor(from);
    const unsigned second = parseColor(to);
    std::string color = "#";
    // Takes red, green and blue in turn. Black and white with a share of 0.5 give 127.5 in each
    // channel, so '#808080'. A share outside 0 to 1 overshoots, and hexByte() cuts it off.
    for (const int shift : {16, 8, 0})
        color += hexByte(std::lerp(first >> shift & 255, second >> shift & 255, share));
    return color;
}

double ramp(double value, double from, double to)
{
    // Equal ends would divide by zero, so they make a step from 0 to 1 instead. The ends may also
    // run downwards: 2 between 10 and 0 gives 0.8.
    return from == to ? value >= to : std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double smooth(double share)
{
    // Starts and ends with a slope of zero; 0.25 gives 0.15625 and 0.5 stays 0.5. The share is not
    // clamped here.
    return share * share * (3 - 2 * share);
}

double wrap(double value, double period)
{
    // Unlike std::fmod(), this keeps negative values in the period: -1 with a period of 4 gives 3.
    return value - period * std::floor(value / period);
}

Datum keys(Arguments a)
{
    if (a.size() % 2 == 0)
        throw std::runtime_error("keys() takes a time and then pairs of a time and a value");
    const double time = a[0].number();
    // Here i is the time that ends a segment, with its value after it and the segment's start in
    // the two places before. Times must ascend. For keys(1, 0, 10, 4, 20) the ramp is 0.25,
    // smoothed to 0.15625, which gives 11.5625. Before the first time the ramp stays at 0 and
    // yields the first value; after the last time the loop finds nothing and the last value is
    // returned.
    for (std::size_t i = 3; i < a.size(); i += 2) {
        if (time < a[i].number())
            return std::lerp(a[i - 1].number(), a[i + 1].number(),
                             smooth(ramp(time, a[i - 2].number(), a[i].number())));
    }
    return a.back();
}

Datum noise(Arguments seeds)
{
    std::uint64_t state = 0;
    for (const auto& seed : seeds) {
        // Seeds count in thousandths, so 1.0001 and 1.0002 give the same number. Each seed is
        // stirred into the state left by those before it, which makes their order matter.
        state += static_cast<std::uint64_t>(std::llround(seed.number() * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state = (state ^ state >> 27) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The top 53 bits fit a double exactly, and scaling them by 2 to the power of -53 gives a
    // number from 0 up to but not including 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

Datum pick(Arguments a)
{
    // The index wraps around the choices, which start at a[1]. With three choices, 3 picks the
    // first and -1 the last.
    return a.at(1 + static_cast<std::size_t>(wrap(std::floor(a[0].number()), static_cast<double>(a.size() - 1))));
}

Datum star(Arguments a)
{
    // Corners alternate between the radii a[1] and a[2], so 5 points make 10 corners, 36 degrees
    // apart. The first lies at (0, -a[1]), which is the top where y grows downwards.
    const double corners = 2 * a[0].number();
    std::string points;
    for (int i = 0; i < corners; ++i) {
        const double radius = a[1 + i % 2].number();
        const double angle = 360 * DEGREE * i / corners;
        points += fmt::format("{:.3f},{:.3f} ", radius * std::sin(angle), -radius * std::cos(angle));
    }
    return points;
}

// Both limits are inclusive. The call is a plain function pointer, so the lambdas in the table
// cannot capture anything. Note that alpha returns eight digits, which parseColor() refuses, so it
// has to be applied after mix, light and dark.
struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Datum (*call)(Arguments);
};

// clang-format off
constexpr Function FUNCTIONS[] = {
    {"sin",    1, 1, [](Arguments a) -> Datum { return std::sin(a[0].number() * DEGREE); }},
    {"cos",    1, 1, [](Arguments a) -> Datum { return std::cos(a[0].number() * DEGREE); }},
    {"atan2",  2, 2, [](Arguments a) -> Datum { return std::atan2(a[0].number(), a[1].number()) / DEGREE; }},
    {"hypot",  2, 2, [](Arguments a) -> Datum { return std::hypot(a[0].number(), a[1].number()); }},
    {"sqrt",   1, 1, [](Arguments a) -> Datum { return std::sqrt(a[0].number()); }},
    {"pow",    2, 2, [](Arguments a) -> Datum { return std::pow(a[0].number(), a[1].number()); }},
    {"abs",    1, 1, [](Arguments a) -> Datum { return std::abs(a[0].number()); }},
    {"floor",  1, 1, [](Arguments a) -> Datum { return std::floor(a[0].number()); }},
    {"round",  1, 1, [](Arguments a) -> Datum { return std::round(a[0].number()); }},
    {"mod",    2, 2, [](Arguments a) -> Datum { return wrap(a[0].number(), a[1].number()); }},
    {"min",    2, 2, [](Arguments a) -> Datum { return std::min(a[0].number(), a[1].number()); }},
    {"max",    2, 2, [](Arguments a) -> Datum { return std::max(a[0].number(), a[1].number()); }},
    {"lerp",   3, 3, [](Arguments a) -> Datum { return std::lerp(a[0].number(), a[1].number(), a[2].number()); }},
    {"ramp",   3, 3, [](Arguments a) -> Datum { return ramp(a[0].number(), a[1].number(), a[2].number()); }},
    {"smooth", 1, 1, [](Arguments a) -> Datum { return smooth(a[0].number()); }},
    {"pad",    2, 2, [](Arguments a) -> Datum { return fmt::format("{:0>{}}", a[0].text(), std::lround(a[1].number())); }},
    {"mix",    3, 3, [](Arguments a) -> Datum { return mix(a[0], a[1], a[2].number()); }},
    {"light",  2, 2, [](Arguments a) -> Datum { return mix(a[0], {HIGHLIGHT}, a[1].number()); }},
    {"dark",   2, 2, [](Arguments a) -> Datum { return mix(a[0], {SHADOW}, a[1].number()); }},
    {"alpha",  2, 2, [](Arguments a) -> Datum { return fmt::format("#{:06x}{}", parseColor(a[0]), hexByte(255 * a[1].number())); }},
    {"star",   3, 3, star},
    {"keys",   3, MANY, keys},
    {"rand",   1, MANY, noise},
    {"pick",   2, MANY, pick},
};
// clang-format on

} // namespace

Datum callFunction(std::string_view name, const std::vector<Datum>& arguments)
{
    const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
    if (function == std::end(FUNCTIONS))
        throw std::runtime_error(fmt::format("unknown function '{}'", name));
    if (arguments.size() < function->fewest || arguments.size() > function->most)
        throw std::runtime_error(fmt::format("wrong number of arguments for {}()", name));
    return function->call(arguments);
}

} // namespace mq::builder
