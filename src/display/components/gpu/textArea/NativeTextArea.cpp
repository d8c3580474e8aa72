/*
 * Joins a text area to the renderer for system fonts and passes padding, sharpness, thickness,
 * filters and cache straight through to it. No copy of these is kept here, so the getters read the
 * renderer too. Each constructor call also enters the new area in one static list of weak
 * references.
 */
#include "display/components/gpu/textArea/NativeTextArea.h"

#include "display/components/gpu/textArea/render/NativeWrapRenderer.h"

namespace mq::display {

namespace {

constexpr int FILTER_PADDING_X = 2;
constexpr int FILTER_PADDING_Y = 2;

} // namespace

NativeTextArea::NativeTextArea(Ref<TextureCache> cache, std::string fontName, int fontSize, Align hAlign, Align vAlign,
                               int width, int height)
    : TextArea(create<NativeWrapRenderer>(std::move(cache)), std::move(fontName), fontSize, hAlign, vAlign, width,
               height),
      _nativeRenderer(renderer().as<NativeWrapRenderer>())
{
    setFilterPaddingX(FILTER_PADDING_X);
    setFilterPaddingY(FILTER_PADDING_Y);
    registerForStyleDebug(this);
}

std::vector<Weak<NativeTextArea>>& NativeTextArea::collection()
{
    // Made on the first call, so an area built during static initialization already finds the
    // list.
    static std::vector<Weak<NativeTextArea>> areas;
    return areas;
}

const std::vector<Weak<NativeTextArea>>& NativeTextArea::styleDebugCollection()
{
    // The caller gets the shared list itself, not a copy. Building a native text area while
    // looping over it may reallocate the list and break the loop.
    std::erase_if(collection(), [](const Weak<NativeTextArea>& area) { return !area.lock(); });
    return collection();
}

void NativeTextArea::registerForStyleDebug(NativeTextArea* area)
{
    std::vector<Weak<NativeTextArea>>& areas = collection();
    // The gone ones are swept whenever the list has doubled, so that it stays as long as the live ones at most twice.
    static std::size_t sweptSize = 0;
    // The first sweep comes when 128 areas are listed. If 100 of them are still alive, the next
    // comes at 200; if only 30 are, the floor of 64 keeps it at 128.
    if (areas.size() >= 2 * std::max<std::size_t>(sweptSize, 64)) {
        std::erase_if(areas, [](const Weak<NativeTextArea>& known) { return !known.lock(); });
        sweptSize = areas.size();
    }
    // A weak reference, so being listed does not keep an area alive.
    areas.emplace_back(area);
}

int NativeTextArea::filterPaddingX() const
{
    return _nativeRenderer->filterPaddingX();
}

void NativeTextArea::setFilterPaddingX(int padding)
{
    _nativeRenderer->setFilterPaddingX(padding);
}

int NativeTextArea::filterPaddingY() const
{
    return _nativeRenderer->filterPaddingY();
}

void NativeTextArea::setFilterPaddingY(int padding)
{
    _nativeRenderer->setFilterPaddingY(padding);
}

double NativeTextArea::sharpness() const
{
    return _nativeRenderer->sharpness();
}

void NativeTextArea::setSharpness(double sharpness)
{
    _nativeRenderer->setSharpness(sharpness);
}

double NativeTextArea::thickness() const
{
    return _nativeRenderer->thickness();
}

void NativeTextArea::setThickness(double thickness)
{
    _nativeRenderer->setThickness(thickness);
}

const vec::Filters& NativeTextArea::filters() const
{
    return _nativeRenderer->filters();
}

void NativeTextArea::setFilters(const vec::Filters& filters)
{
    _nativeRenderer->setFilters(filters);
}

void NativeTextArea::setCache(const Ref<TextureCache>& cache)
{
    _nativeRenderer->setCache(cache);
}

} // namespace mq::display
