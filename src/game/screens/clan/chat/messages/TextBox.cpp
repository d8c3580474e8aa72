/*
 * Draws a plate with a centred paragraph on it and shrinks the font until the text fits the
 * plate's height or the smallest size is reached.
 */
#include "game/screens/clan/chat/messages/TextBox.h"

#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int INSET = 18;
constexpr int LARGEST_FONT = 32;
constexpr int SMALLEST_FONT = 16;

} // namespace

// The plate is added before the label and so lies under it; this follows the order in which the
// two members are declared.
TextBox::TextBox(const ChatParts& parts, Point size)
    : _well(addPlate(*this, GameSYS::textures->bg.clan_input_bg_01(), size.x, size.y)),
      _label(parts.addParagraph(*this, trunc32(size.x) - 2 * INSET, ChatParts::WHITE))
{
}

void TextBox::setText(const std::string& text)
{
    // Starting from the largest size each time lets a short text grow back after a long one. The
    // steps are 32, 28, 24, 20 and 16; at 16 the loop ends even if the text is still too tall.
    _label->setFontSize(LARGEST_FONT);
    _label->setText(text);
    while (_label->height() > _well->height() && _label->fontSize() > SMALLEST_FONT)
        _label->setFontSize(_label->fontSize() - 4);
    LayoutUtil::moveToSameCenter(_label, _well);
}

} // namespace mq::game
