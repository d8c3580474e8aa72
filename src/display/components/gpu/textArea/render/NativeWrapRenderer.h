/*
 * Holds the options of a system-font text next to the descriptor that was last composed from them.
 * The setters hand their field and its new value to the base's change(); recompose() packs the
 * options into a descriptor and compares, and updateText() draws from the result, so it needs a
 * recompose() before it.
 */
#pragma once

#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"
#include "display/components/gpu/textArea/render/NativeWrapCompositor.h"

#include <optional>

namespace mq::display {

/// Shows a system-font text as one quad. Changes that leave its descriptor as it was draw nothing.
class NativeWrapRenderer : public BaseTextAreaRenderer {
public:
    explicit NativeWrapRenderer(Ref<TextureCache> cache) { _renderProperties.cache = std::move(cache); }

    void dispose() override;

    int filterPaddingX() const { return _renderProperties.filterPaddingX; }
    int filterPaddingY() const { return _renderProperties.filterPaddingY; }
    void setFilterPaddingX(int padding) { change(_renderProperties.filterPaddingX, padding); }
    void setFilterPaddingY(int padding) { change(_renderProperties.filterPaddingY, padding); }
    double sharpness() const { return _renderProperties.sharpness; }
    double thickness() const { return _renderProperties.thickness; }
    void setSharpness(double sharpness) { change(_renderProperties.sharpness, sharpness); }
    void setThickness(double thickness) { change(_renderProperties.thickness, thickness); }
    const vec::Filters& filters() const { return _renderProperties.filters; }
    void setFilters(const vec::Filters& filters) { change(_renderProperties.filters, filters); }
    const Ref<TextureCache>& cache() const { return _renderProperties.cache; }
    void setCache(const Ref<TextureCache>& cache) { change(_renderProperties.cache, cache); }

protected:
    // The same object that the setters here write to, so an option that the base sets ends up in
    // the descriptor too.
    gpu::TextOptions& options() override { return _renderProperties; }
    void recompose() override;
    void updateText() override;

private:
    // Copied whole into each descriptor. A field added to it must also be compared in its
    // isEquals(), or changing that field alone would redraw nothing.
    NativeWrapRenderHelper _renderProperties;
    /// Of the text that is showing.
    std::optional<TextAreaDescriptor> _descriptor;
    NativeWrapCompositor _compositor;
};

} // namespace mq::display
