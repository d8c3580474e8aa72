/*
 * Builds, measures and shortens text labels for the HUD panels, keeping no state of its own: each
 * function works only on the label or sprite it is given.
 */
#include "game/screens/battle/hud/HudLabels.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "platform/core/Text.h"

namespace mq::game {

Ref<display::NativeTextArea> HudLabels::add(gpu::Sprite& parent, int fontSize, std::uint32_t color,
                                            const std::string& text)
{
    const auto label = display::VivarLabelFactory::getDefaultLabel();
    // The setters run under one validation lock, so size, colour and text are applied together at
    // the unlock.
    label->lockValidation();
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setText(text);
    label->unlockValidation();
    parent.addChild(label->display());
    return label;
}

std::string HudLabels::sourceText(std::string_view key)
{
    return AppSYS::locale->getSourceText(key).value_or("");
}

double HudLabels::fitBanner(display::TextArea& label, double hudWidth)
{
    constexpr double MARGINS = 50;
    const double room = std::max(0.0, hudWidth - MARGINS);
    const double scale = label.width() > room ? room / label.width() : 1;
    label.display()->setScale(scale);
    // The width is taken unscaled and multiplied here. For a HUD of 650 the room is 600, so a
    // label 800 wide gets scale 0.75 and x -300.
    label.setX(-label.width() * scale / 2);
    return label.height() * scale;
}

void HudLabels::setTextCutToWidth(display::TextArea& label, const std::string& text, double maxWidth, int maxCharacters)
{
    // These texts come from other players. One this long fits nowhere, and is not worth drawing to find that out.
    constexpr std::size_t HOPELESS_LENGTH = 200;
    label.setText(utf8::substr(text, 0, HOPELESS_LENGTH));
    // The uncut text is measured first. If nothing fits, one character and ".." remain.
    for (int count = maxCharacters; count > 0 && label.width() > maxWidth; --count)
        label.setText(utf8::substr(text, 0, count) + "..");
}

} // namespace mq::game
