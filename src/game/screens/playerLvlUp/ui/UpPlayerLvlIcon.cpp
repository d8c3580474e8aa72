/*
 * Builds a badge picture with a number and a caption, then puts its own pivot at the middle of all
 * three. load() writes the current level and must lay out again, since a longer number changes the
 * text's width.
 */
#include "game/screens/playerLvlUp/ui/UpPlayerLvlIcon.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int TEXT_SIZE = 62;
constexpr std::uint32_t TEXT_COLOR = 0xFFD54A;
/// The number sits a little high, in the badge's face.
constexpr int LEVEL_RISE = 20;
/// The caption covers the badge's lower rim.
constexpr int CAPTION_OVERLAP = 84;

} // namespace

void UpPlayerLvlIcon::init()
{
    _picture = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_lvl_player_01()));
    _level = _labels.uncached().add(*this, "", TEXT_SIZE, TEXT_COLOR);
    _caption = _labels.addText(*this, "screens.lvlUp", TEXT_SIZE, TEXT_COLOR);
}

void UpPlayerLvlIcon::load()
{
    _level->setText(std::to_string(Player::instance()->level.level.intValue()));
    updateLayout();
}

void UpPlayerLvlIcon::updateLayout()
{
    setPivot(0, 0);
    const Point centre(_picture->width() / 2, _picture->height() / 2);
    LayoutUtil::moveToCenter(_level, centre.x, centre.y - LEVEL_RISE);
    LayoutUtil::moveToCenterX(_caption, centre.x);
    LayoutUtil::moveBelow(_caption, _picture, -CAPTION_OVERLAP);

    // Bounds may begin left of 0 when the caption is wider than the badge: from x = -20 with a
    // width of 300, the pivot is 130, not 150.
    const Rectangle own = getBounds(this);
    setPivot(own.x + own.width / 2, own.y + own.height / 2);
}

} // namespace mq::game
