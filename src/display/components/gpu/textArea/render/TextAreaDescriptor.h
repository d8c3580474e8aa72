#pragma once

#include "display/components/gpu/textArea/render/NativeWrapRenderHelper.h"
#include "display/textureCache/BaseDescriptor.h"

namespace mq::display {

/// All that decides the pixels of a system-font text: equal descriptors share one place in a texture cache.
class TextAreaDescriptor final : public BaseDescriptor {
public:
    /// 0 is no limit.
    double width;
    double height;
    std::string text;
    gpu::TextFormat format;
    NativeWrapRenderHelper options;

    TextAreaDescriptor(double width, double height, std::string text, gpu::TextFormat format,
                       NativeWrapRenderHelper options);

    bool isEquals(const BaseDescriptor& other) const override;
    std::size_t hash() const override { return std::hash<std::string>()(text); }
    Ref<BaseDescriptor> clone() const override { return create<TextAreaDescriptor>(*this); }
};

} // namespace mq::display
