/*
 * Builds and fills a progress bar 300 units wide: an empty strip, a cropped fill strip over it,
 * and two labels that read as one text such as "3/7". init() makes the parts once, and load() may
 * then run again for new numbers, as it sets each size, crop, scale and text afresh. load() and
 * baseHeight() both read the images, so init() has to come first.
 */
#include "game/screens/achievements/ui/AchievementProgressItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <cmath>

namespace mq::game {

namespace {

constexpr std::uint32_t PROGRESS_COLOR = 0x83EB4E;
constexpr int NUMBERS_DROP = 2;

} // namespace

int achievementFillWidth(int naturalWidth, int progress, int maximum)
{
    // This also takes a maximum of 0 with any progress from 0 up, so the division below never
    // meets a zero divisor.
    if (progress >= maximum)
        return naturalWidth;
    // With a width of 200 and progress 3 of 7, 85.71 is floored to 85; progress 0 gives 0, which
    // is then raised to 1.
    const double share = std::floor(static_cast<double>(naturalWidth) / maximum * progress);
    return std::max(1, trunc32(share));
}

void AchievementProgressItem::init()
{
    const auto& textures = GameSYS::textures->bg;
    _empty = addChild(create<gpu::Image>(textures.pb_card_01_emp()));
    _fill = addChild(create<gpu::Image>(textures.pb_03()));
    _progress = display::VivarLabelFactory::default32BitmapLabel();
    _progress->setColor(PROGRESS_COLOR);
    _maximum = display::VivarLabelFactory::default32BitmapLabel();
    for (const auto& label : {_progress, _maximum}) {
        label->setRenderLayer(_numbersLayer);
        addChild(label->display());
    }
}

void AchievementProgressItem::load(int progress, int maximum)
{
    const auto& textures = GameSYS::textures->bg;
    const double emptyWidth = textures.pb_card_01_emp()->width();
    const double fillWidth = textures.pb_03()->width();
    _empty->readjustSize();
    _empty->setScaleX(WIDTH / emptyWidth);

    // The cap keeps the crop within the fill's texture. With both textures 150 wide and half the
    // progress, 75 units show, the texture is cut at 0.5 rather than squeezed, and the scale of 2
    // makes that 150 of the bar's 300.
    const int shown = std::min(achievementFillWidth(trunc32(emptyWidth), progress, maximum), trunc32(fillWidth));
    _fill->readjustSize(shown, textures.pb_03()->height());
    _fill->setTexCoords(Rectangle{0, 0, shown / fillWidth, 1});
    _fill->setScaleX(WIDTH / fillWidth);
    LayoutUtil::moveToSameCenterY(_fill, _empty);

    _progress->setText(std::to_string(progress));
    _maximum->setText("/" + std::to_string(maximum));
    // Grouped only after both texts are set, since the labels' widths decide where the pair is
    // centred.
    LayoutGroup numbers(_progress, _maximum);
    numbers.arrangeInHorizontalLineWithSpacing(0);
    LayoutUtil::moveToCenter(numbers, LayoutUtil::halfOf(WIDTH), _empty->height() / 2 + NUMBERS_DROP);
}

int AchievementProgressItem::baseHeight() const
{
    return trunc32(_empty->height());
}

} // namespace mq::game
