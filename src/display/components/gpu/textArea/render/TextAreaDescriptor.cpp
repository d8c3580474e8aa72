/*
 * Compares cache keys by value; since hash() covers the text alone, texts that differ only in
 * size, format or options share a hash and are told apart here.
 */
#include "display/components/gpu/textArea/render/TextAreaDescriptor.h"

namespace mq::display {

TextAreaDescriptor::TextAreaDescriptor(double width, double height, std::string text, gpu::TextFormat format,
                                       NativeWrapRenderHelper options)
    : width(width), height(height), text(std::move(text)), format(std::move(format)), options(std::move(options))
{
}

bool TextAreaDescriptor::isEquals(const BaseDescriptor& other) const
{
    // Null for a descriptor of another class, which thus counts as unequal.
    const auto* key = dynamic_cast<const TextAreaDescriptor*>(&other);
    return key && text == key->text && height == key->height && width == key->width && format == key->format &&
           options.isEquals(key->options);
}

} // namespace mq::display
