/*
 * Builds labels already styled, filled and attached, so that the caller only has to place them.
 */
#include "game/screens/ScreenLabels.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"

namespace mq::game {

Ref<display::NativeTextArea> ScreenLabels::add(gpu::DisplayObjectContainer& parent, const std::string& text, int size,
                                               std::uint32_t color) const
{
    auto label = display::VivarLabelFactory::getDefaultLabel(cache);
    label->setFontSize(size);
    label->setColor(color);
    label->setText(text);
    // The layer decides where the label is drawn, while `parent` still decides its position.
    // `layer` may be null, as may the cache.
    label->setRenderLayer(layer);
    parent.addChild(label->display());
    return label;
}

Ref<display::NativeTextArea> ScreenLabels::addText(gpu::DisplayObjectContainer& parent, std::string_view key, int size,
                                                   std::uint32_t color) const
{
    return add(parent, AppSYS::locale->text(key), size, color);
}

} // namespace mq::game
