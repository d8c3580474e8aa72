#pragma once

#include "platform/codec/CodecError.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mq::codec {

/// One element of an XML document, with all that lies within it.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// The text that stands directly in this element.
    std::string text;
    std::vector<XmlElement> children;

    /// Empty when there is no such attribute.
    std::string_view attribute(std::string_view attributeName) const;
    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

/// The root element of a UTF-8 document. Throws CodecError when it is malformed.
XmlElement parseXml(std::string_view text);

} // namespace mq::codec
