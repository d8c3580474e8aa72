/*
 * Turns a figure element into a flat list of solids, each with a finished placement in picture
 * units. readFigure sets up the camera, then addChildren walks the nested groups and multiplies
 * each element's placement onto its parent's. For a leaf, shapeOf supplies a shape in the unit
 * cube and the map that fits this cube to the element's sizes.
 */
#include "figure/Figure.h"

#include "language/Attributes.h"
#include "language/Datum.h"

#include <algorithm>
#include <fmt/format.h>
#include <numbers>

namespace mq::builder {

namespace {

/// Three numbers, or one that stands for all.
Vector vectorOf(pugi::xml_node element, const char* attribute)
{
    const auto words = split(textOf(element, attribute));
    if (words.size() != 1 && words.size() != 3)
        throw std::runtime_error(fmt::format("'{}' of <{}> takes one or three numbers", attribute, element.name()));
    // With one word all three indexes are 0; with three, 3 / 2 = 1 picks the middle one.
    return {Datum(words.front()).number(), Datum(words[words.size() / 2]).number(), Datum(words.back()).number()};
}

Vector vectorOf(pugi::xml_node element, const char* attribute, Vector fallback)
{
    return element.attribute(attribute) ? vectorOf(element, attribute) : fallback;
}

Color colorOf(pugi::xml_node element, const char* attribute)
{
    const std::string text = textOf(element, attribute);
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::runtime_error(fmt::format("'{}' is no opaque colour", text));
    // Only hex digits get past the check above, so stoi finds a number each time: "#ff8000" gives
    // 255, 128 and 0, thus 1, about 0.5 and 0.
    const auto channel = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

std::pair<double, double> sineAndCosineOf(pugi::xml_node element, const char* attribute)
{
    const double angle = numberOf(element, attribute, 0) * std::numbers::pi / 180;
    return {std::sin(angle), std::cos(angle)};
}

Placement placementOf(pugi::xml_node element)
{
    const auto [sinPitch, cosPitch] = sineAndCosineOf(element, "pitch");
    const auto [sinRoll, cosRoll] = sineAndCosineOf(element, "roll");
    const auto [sinTurn, cosTurn] = sineAndCosineOf(element, "turn");
    const Placement pitch{.y{0, cosPitch, -sinPitch}, .z{0, sinPitch, cosPitch}};
    const Placement roll{.x{cosRoll, 0, -sinRoll}, .z{sinRoll, 0, cosRoll}};
    const Placement turnAndMove{
        .x{cosTurn, -sinTurn, 0}, .y{sinTurn, cosTurn, 0}, .origin = vectorOf(element, "at", {})};
    // The rightmost factor acts first: scale, pitch about x, roll about y, turn about z, and last
    // the move. Scaling later would stretch axes that are already turned.
    return turnAndMove * roll * pitch * Placement::scaling(vectorOf(element, "scale", {1, 1, 1}));
}

/// The shape of a solid's element and how its cube lies in the element's own space.
std::pair<Shape, Placement> shapeOf(pugi::xml_node element)
{
    const std::string_view tag = element.name();
    if (tag == "ball")
        return {Shape::ball(numberOf(element, "cut", -1)), Placement::scaling(vectorOf(element, "r"))};
    if (tag == "rock")
        return {Shape::rock(static_cast<int>(numberOf(element, "seed", 0))),
                Placement::scaling(vectorOf(element, "r"))};
    if (tag == "box")
        return {Shape::box(), Placement::scaling(vectorOf(element, "size") * 0.5)};

    const Vector from = vectorOf(element, "from", {});
    const Vector half = (vectorOf(element, "to") - from) * 0.5;
    const double base = numberOf(element, "r");
    const double tip = numberOf(element, "tip", base);
    const double widest = std::max(base, tip);
    const Vector axis = half.unit();
    // A cross product with a parallel vector is zero, so an axis close to x takes y as its helper.
    const Vector across = axis.cross(std::abs(axis.x) < 0.5 ? Vector{1, 0, 0} : Vector{0, 1, 0}).unit() * widest;
    // Dividing by the wider radius keeps the cone inside its cube, and the placement restores the
    // size: r 2 and tip 1 give radii 1 and 0.5 across axes of length 2. The cube's z = -1 lands on
    // "from", z = 1 on "to".
    return {Shape::cone(base / widest, tip / widest), {across, axis.cross(across), half, from + half}};
}

void addChildren(pugi::xml_node group, const Placement& outer, std::vector<Solid>& solids)
{
    allowChildren(group, "g pair ball box rod rock");
    for (const auto element : group) {
        const std::string_view tag = element.name();
        const Placement placement = outer * placementOf(element);
        if (tag == "g" || tag == "pair") {
            addChildren(element, placement, solids);
            // The mirror acts after the element's own placement, so it flips x in the parent's
            // space: a pair at x = 3 gets its twin at x = -3.
            if (tag == "pair")
                addChildren(element, outer * Placement::scaling({-1, 1, 1}) * placementOf(element), solids);
            continue;
        }
        // Equal "from" and "to" make this placement NaN. The isnormal test refuses that as well as
        // zero, so each placement kept can be inverted by the painter.
        auto [shape, fit] = shapeOf(element);
        // A solid that an animation has shrunk to nothing is simply not there.
        if (std::isnormal((placement * fit).determinant()))
            solids.push_back(
                {std::move(shape), placement * fit, colorOf(element, "color"), numberOf(element, "glow", 0) != 0});
    }
}

} // namespace

Figure readFigure(pugi::xml_node element)
{
    const auto [sinTilt, cosTilt] = sineAndCosineOf(element, "tilt");
    const auto [x, y] = pairOf(element, "origin", {0, 0});
    // At tilt 0 the model's y points at the viewer and its z goes up the picture, to (0, -1, 0).
    // At tilt 90 z points at the viewer, which is a view from above.
    const Placement camera{.y{0, sinTilt, cosTilt}, .z{0, -cosTilt, sinTilt}, .origin{x, y, 0}};

    Figure figure{{}, colorOf(element, "ink"), numberOf(element, "outline", 0), numberOf(element, "inside", 0) != 0};
    addChildren(element, camera * placementOf(element), figure.solids);
    return figure;
}

} // namespace mq::builder
