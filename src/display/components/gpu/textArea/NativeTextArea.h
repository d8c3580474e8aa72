#pragma once

#include "display/components/gpu/textArea/TextArea.h"
#include "platform/vector/Filters.h"

namespace mq::display {

class NativeWrapRenderer;
class TextureCache;

/// A text in a system font, drawn with its filters into a texture: a place in the cache, or without a cache one of
/// its own.
///
/// The properties added here do not validate: the area's size follows them only with its next change.
class NativeTextArea : public TextArea {
public:
    NativeTextArea(Ref<TextureCache> cache, std::string fontName, int fontSize, Align hAlign = Align::NONE,
                   Align vAlign = Align::NONE, int width = 0, int height = 0);

    /// Every text area made, for the developers' text-style panel; those that are gone drop out by and by.
    static const std::vector<Weak<NativeTextArea>>& styleDebugCollection();

    /// Room for the filters on each side of the text; it counts in the area's size.
    int filterPaddingX() const;
    int filterPaddingY() const;
    void setFilterPaddingX(int padding);
    void setFilterPaddingY(int padding);

    double sharpness() const;
    double thickness() const;
    void setSharpness(double sharpness);
    void setThickness(double thickness);

    const vec::Filters& filters() const;
    void setFilters(const vec::Filters& filters);
    void setCache(const Ref<TextureCache>& cache);

private:
    static std::vector<Weak<NativeTextArea>>& collection();
    static void registerForStyleDebug(NativeTextArea* area);

    Ref<NativeWrapRenderer> _nativeRenderer;
};

} // namespace mq::display
