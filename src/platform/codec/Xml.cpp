/*
 * Lets pugixml parse the text and copies its tree into XmlElement values that own their strings,
 * so the result outlives the parser's document.
 */
#include "platform/codec/Xml.h"

#include "platform/core/Value.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace mq::codec {

namespace {

XmlElement toElement(pugi::xml_node node, int depth)
{
    // The root counts as depth 1; the limit bounds the recursion, which takes one call per level.
    if (depth > MAX_VALUE_DEPTH)
        throw CodecError("XML: the document is nested too deeply");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        // Pieces of text before and after a child element are joined, with no mark of where the
        // child stood.
        if (child.type() == pugi::node_element)
            element.children.push_back(toElement(child, depth + 1));
        else
            element.text += child.value();
    }
    return element;
}

} // namespace

std::string_view XmlElement::attribute(std::string_view attributeName) const
{
    // The view points into the map, so it holds only while this element lives and the attribute is
    // unchanged.
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? std::string_view() : found->second;
}

const XmlElement* XmlElement::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement parseXml(std::string_view text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw CodecError(fmt::format("XML: {} at byte {}", result.description(), result.offset));
    return toElement(document.document_element(), 1);
}

} // namespace mq::codec
