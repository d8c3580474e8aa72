/*
 * Makes ready-styled text areas and hands each to the caller without keeping it. The native labels
 * pass on an optional cache, which decides whether their texture is looked up there or made for
 * them alone. The bitmap labels need no cache, as their glyphs come from a font found by its name.
 */
#include "display/components/gpu/label/VivarLabelFactory.h"

#include "display/fonts/Font.h"

namespace mq::display {

namespace {

constexpr int LABEL_SIZE = 32;
/// The outline makes letters look heavier, so they are drawn a little thinner.
constexpr double OUTLINED_THICKNESS = -50;
constexpr vec::GlowFilter LABEL_OUTLINE{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 6, .quality = 3};
constexpr vec::DropShadowFilter LABEL_SHADOW{.distance = 2, .angle = 90, .blurX = 2, .blurY = 2, .strength = 2};

} // namespace

Ref<NativeTextArea> VivarLabelFactory::getDefaultLabel(const Ref<TextureCache>& cache)
{
    auto label = create<NativeTextArea>(cache, Font::DEFAULT.name, LABEL_SIZE, Align::CENTER, Align::CENTER);
    // Setting bold would validate at once, while filters and thickness do not validate at all.
    // Under the lock the three wait for the one rebuild that unlockValidation() runs.
    label->lockValidation();
    label->setFilters({LABEL_OUTLINE, LABEL_SHADOW});
    label->setBold(true);
    label->setThickness(OUTLINED_THICKNESS);
    label->unlockValidation();
    return label;
}

Ref<NativeTextArea> VivarLabelFactory::getWithoutFiltersLabel(const Ref<TextureCache>& cache)
{
    auto label = create<NativeTextArea>(cache, Font::DEFAULT.name, LABEL_SIZE, Align::LEFT, Align::BOTTOM);
    label->setBold(true);
    return label;
}

Ref<BitmapTextArea> VivarLabelFactory::default32BitmapLabel()
{
    // The name has to match a registered bitmap font, or the label stays blank.
    return create<BitmapTextArea>("eu32", 32, Align::CENTER, Align::CENTER);
}

Ref<BitmapTextArea> VivarLabelFactory::default42BitmapLabel()
{
    return create<BitmapTextArea>("eu42", 42, Align::CENTER, Align::CENTER);
}

Ref<BitmapTextArea> VivarLabelFactory::default52BitmapLabel()
{
    return create<BitmapTextArea>("eu52", 52, Align::CENTER, Align::CENTER);
}

} // namespace mq::display
