/*
 * Centres a heading on a band of fixed width. The band alone gives the measured size, so a long
 * text does not change the layout around it.
 */
#include "game/screens/player/ui/PlayerScreenBlockTitle.h"

#include "game/GUI/DesignHelper.h"
#include "game/screens/ScreenParts.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int LABEL_SIZE = 52;
/// The ribbon's text sits above its middle, where the ribbon is flat.
constexpr int LABEL_LIFT = 10;

} // namespace

void PlayerScreenBlockTitle::init()
{
    _bg = addTitleBand(*this, DesignHelper::PLAYER_SCREEN_TITLE_WIDTH);
    _label = _labels.addText(*this, _key, LABEL_SIZE);
    LayoutUtil::moveToSameCenter(_label, _bg, 0, -LABEL_LIFT);
}

void PlayerScreenBlockTitle::setText(const std::string& text)
{
    _label->setText(text);
    // The new text may have another width, so the label is centred again, 10 above the band's
    // middle.
    LayoutUtil::moveToSameCenter(_label, _bg, 0, -LABEL_LIFT);
}

int PlayerScreenBlockTitle::baseWidth() const
{
    return trunc32(_bg->width());
}

int PlayerScreenBlockTitle::baseHeight() const
{
    return trunc32(_bg->height());
}

} // namespace mq::game
