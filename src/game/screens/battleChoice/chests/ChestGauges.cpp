/*
 * Draws the foot of a chest tile: a shared bar with caption and icon, and on it either a countdown
 * or a star count. The owner pushes times into the countdown, while the star gauge reads the
 * player's stars itself. Both centre their text anew whenever it changes, since its width changes
 * too.
 */
#include "game/screens/battleChoice/chests/ChestGauges.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/battleChoice/chests/ChestItems.h"
#include "game/utils/TimeUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr Rectangle BAR{44, 262, 198, 46};
/// Texts on the bar keep clear of the icon.
constexpr int TEXT_SHIFT = 10;

} // namespace

void ChestGauge::build(std::string_view captionKey, const Ref<gpu::Texture>& icon, const Ref<gpu::Texture>& fill)
{
    constexpr int ICON_SIZE = 64;
    LayoutUtil::moveToCenter(_labels.addText(*this, captionKey, 26), LayoutUtil::halfOf(BaseChestItem::BG_WIDTH),
                             BAR.y - 22);

    _bar = addChild(create<ProgressBar>());
    _bar->setup(GameSYS::textures->bg.pb_progress_01_bg(), fill);
    LayoutUtil::setSameLayout(_bar, BAR);

    // Centred on the bar's left end, the icon covers x from 12 to 76, as 44 - 32 and 44 + 32.
    _icon = addChild(create<gpu::Image>(icon));
    LayoutUtil::setSize(_icon, ICON_SIZE, ICON_SIZE);
    LayoutUtil::moveToCenter(_icon, BAR.x, BAR.y + BAR.height / 2);
}

void FreeChestItemTimer::init()
{
    build("screens.BattleChoice.chests.nextChest", GameSYS::textures->imgs.ico_time_01(),
          GameSYS::textures->bg.pb_progress_01_orange());
    _time = _labels.uncached().add(*this, "0", 30);
}

void FreeChestItemTimer::updateTime(double remaining, double period)
{
    if (remaining < 0)
        return;
    _time->setText(TimeUtil::getCountdown(remaining));
    LayoutUtil::moveToSameCenter(_time, BAR, TEXT_SHIFT);
    // The bar counts in seconds and stays one below the rest: 90000 ms left of 600000 gives 89 of
    // 600.
    _bar->maxValue = period / 1000;
    _bar->setValue(remaining / 1000 - 1);
}

void CrownChestItemProgress::init()
{
    constexpr std::uint32_t CYAN = 0x00FFFF;
    build("screens.BattleChoice.chests.toOpen", GameSYS::textures->imgs.ico_orb_01(),
          GameSYS::textures->bg.pb_progress_01_blue());
    _bar->maxValue = PlayerChestData::NUM_STARS;

    _count = addCounter(*this, "eu32", 32);
    gpu::TextFormat format = _count->format();
    format.color = CYAN;
    _count->setFormat(format);
    _maximum = addCounter(*this, "eu32", 32);
    _maximum->setText("/" + std::to_string(PlayerChestData::NUM_STARS));
}

void CrownChestItemProgress::load()
{
    // Must be saved before the next line overwrites it; the flight of new stars starts from this
    // value.
    _preventCount = _currentCount;
    // Asks for a full gauge and leaves it to the cap in setCurrentCount() to bring it down to what
    // the player has.
    setCurrentCount(PlayerChestData::NUM_STARS);
}

void CrownChestItemProgress::setCurrentCount(int count)
{
    _currentCount = std::min(count, Player::instance()->chests.kingChestStars.intValue());
    _bar->setValue(_currentCount);
    _count->setText(std::to_string(_currentCount));
    // Count and maximum are two fields because of their colours; grouped, they are centred like
    // one text.
    LayoutGroup text(_count, _maximum);
    text.arrangeInHorizontalLineWithSpacing(0);
    text.arrangeToSameCenterY();
    LayoutUtil::moveToSameCenter(text, BAR, TEXT_SHIFT);
}

} // namespace mq::game
