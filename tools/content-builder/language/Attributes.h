#pragma once

#include <pugixml.hpp>
#include <string>
#include <utility>

namespace mq::builder {

/// Readers of an expanded element's attributes. Each throws when the attribute is malformed, or missing without a
/// default.
std::string textOf(pugi::xml_node element, const char* attribute);
double numberOf(pugi::xml_node element, const char* attribute);
double numberOf(pugi::xml_node element, const char* attribute, double fallback);

/// Two numbers, or one that stands for both.
std::pair<double, double> pairOf(pugi::xml_node element, const char* attribute);
std::pair<double, double> pairOf(pugi::xml_node element, const char* attribute, std::pair<double, double> fallback);

/// Throws when the element has a child that is not among the blank-separated tags, which would be ignored silently.
void allowChildren(pugi::xml_node element, const char* tags);

std::string xmlText(pugi::xml_node node);

} // namespace mq::builder
