/*
 * Reads attributes as text, numbers or pairs, with all checks passing through textOf and Datum so
 * that a bad value is reported by exception.
 */
#include "language/Attributes.h"

#include "language/Datum.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace mq::builder {

std::string textOf(pugi::xml_node element, const char* attribute)
{
    if (!element.attribute(attribute))
        throw std::runtime_error(fmt::format("<{}> needs the attribute '{}'", element.name(), attribute));
    return element.attribute(attribute).value();
}

double numberOf(pugi::xml_node element, const char* attribute)
{
    return Datum(textOf(element, attribute)).number();
}

double numberOf(pugi::xml_node element, const char* attribute, double fallback)
{
    // The fallback covers only an absent attribute; one that is present but malformed still
    // throws.
    return element.attribute(attribute) ? numberOf(element, attribute) : fallback;
}

std::pair<double, double> pairOf(pugi::xml_node element, const char* attribute)
{
    const auto words = split(textOf(element, attribute));
    if (words.empty() || words.size() > 2)
        throw std::runtime_error(fmt::format("'{}' of <{}> takes one or two numbers", attribute, element.name()));
    // With a single word, front and back are the same, so "5" gives 5 and 5. A blank attribute has
    // no words and was refused above.
    return {Datum(words.front()).number(), Datum(words.back()).number()};
}

std::pair<double, double> pairOf(pugi::xml_node element, const char* attribute, std::pair<double, double> fallback)
{
    return element.attribute(attribute) ? pairOf(element, attribute) : fallback;
}

void allowChildren(pugi::xml_node element, const char* tags)
{
    const auto allowed = split(tags);
    for (const auto child : element) {
        // Text between the elements has an empty name, which split() never yields, so stray text
        // is refused as well.
        if (std::ranges::find(allowed, child.name()) == allowed.end())
            throw std::runtime_error(fmt::format("<{}> stands where one of '{}' is expected", child.name(), tags));
    }
}

std::string xmlText(pugi::xml_node node)
{
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which would otherwise become part of the
    // text.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace mq::builder
