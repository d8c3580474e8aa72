/*
 * Creates the chat's labels and buttons with their render layers already assigned. layeredOver()
 * makes the layers once for a parent, and the add methods then attach each new part to whatever
 * container the caller names. Outline text and bitmap digits go to separate layers.
 */
#include "game/screens/clan/chat/ChatParts.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/gfx/Textures.h"
#include "game/utils/TimeUtil.h"
#include "platform/gpu/Image.h"

namespace mq::game {

using display::NativeTextArea;
using display::VivarLabelFactory;
using Parent = gpu::DisplayObjectContainer;

ChatParts ChatParts::layeredOver(Parent& parent, Ref<display::TextureCache> cache)
{
    // The order of these calls puts the label layer above the numbers layer. The inner braces of
    // the result fill the ScreenLabels base.
    const auto numbers = parent.addChild(create<gpu::RenderLayer>("numbers layer"));
    const auto labels = parent.addChild(create<gpu::RenderLayer>("label layer"));
    return {{labels, std::move(cache)}, numbers};
}

Ref<NativeTextArea> ChatParts::addPlain(Parent& parent, int size, std::uint32_t color) const
{
    // The label is a wrapper: its display() object is what enters the tree, while the caller keeps
    // the label itself to change the text.
    auto label = VivarLabelFactory::getWithoutFiltersLabel(cache);
    label->setFontSize(size);
    label->setColor(color);
    label->setRenderLayer(layer);
    parent.addChild(label->display());
    return label;
}

Ref<NativeTextArea> ChatParts::addParagraph(Parent& parent, int width, std::uint32_t color) const
{
    auto label = addPlain(parent, 32, color);
    // Auto width goes off before the width is set, so that the given width holds and the text
    // wraps.
    label->setAutoWidth(false);
    label->setWidth(width);
    return label;
}

Ref<display::BitmapTextArea> ChatParts::addDigits(Parent& parent, std::uint32_t color) const
{
    // Bitmap labels take no texture cache, unlike the other labels here.
    auto label = VivarLabelFactory::default32BitmapLabel();
    label->setColor(color);
    label->setRenderLayer(numbersLayer);
    parent.addChild(label->display());
    return label;
}

Ref<TextFieldButton> ChatParts::addButton(Parent& parent, const std::string& text,
                                          const CustomButton::ClickHandler& onClick, const ButtonSkin& skin,
                                          Point size) const
{
    // The caption gets the shared cache and layer; the button's size is set afterwards and does
    // not depend on the text.
    auto button = parent.addChild(
        TextFieldButton::withText(text, onClick, skin, TextFieldButton::DEFAULT_FONT_SIZE, cache, layer));
    button->setBaseWidth(size.x);
    button->setBaseHeight(size.y);
    return button;
}

// Static because it has no caption, and so needs neither the layers nor the cache.
Ref<CustomButton> ChatParts::addInfoButton(Parent& parent, const CustomButton::ClickHandler& onClick)
{
    const auto icon = create<gpu::Image>(GameSYS::textures->imgs.ico_btn_01a_info());
    icon->setScale(0.8);
    return parent.addChild(CustomButton::withIcon(icon, onClick, ButtonSkin::SMALL_BLUE_ROUND_BUTTON));
}

std::string shortDuration(int seconds)
{
    // A time already past counts as 0, so a late countdown never shows a negative duration.
    return TimeUtil::getShortTimeInHoursAndMin(std::max(seconds, 0), {.wholeMinutes = true});
}

} // namespace mq::game
