/*
 * Builds the plate and its two labels once in init(), then refits them to each new pair of texts
 * in load(). The reported size is read from the placed parts, so it is meaningful only after
 * load().
 */
#include "game/screens/market/ui/MarketPanelsTitle.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

constexpr int PLATE_WIDTH = 1100;
/// The plate's rounded ends, which a description must not run under.
constexpr int PLATE_END = 158;
constexpr int TITLE_RAISE = 14;
constexpr int DESCRIPTION_OVERLAP = 25;

} // namespace

void MarketPanelsTitle::init()
{
    _plate = addChild(create<gpu::Image>(GameSYS::textures->bg.title_bg_02_b()));
    _plate->setScale9Grid(Rectangle{PLATE_END, 0, 1, _plate->height()});
    _plate->setWidth(PLATE_WIDTH);
    _title = _labels.add(*this, "", 52);
    _description = _labels.add(*this, "", 42);
}

void MarketPanelsTitle::load(const std::string& title, const std::string& description)
{
    using namespace LayoutUtil;
    _title->setText(title);
    _description->setText(description);
    _description->setVisible(!description.empty());

    moveToPosition(_plate, 0, 0);
    moveToSameCenter(_title, _plate, 0, -TITLE_RAISE);
    moveToSameCenterX(_description, _plate);
    // The flat part is 1100 - 2 * 158 = 784 wide. A wider description starts at the plate's bottom
    // edge, clear of the rounded ends; a narrower one is tucked 25 up into the plate.
    const bool isWide = MeasureUtil::getWidth(_description) > PLATE_WIDTH - 2 * PLATE_END;
    moveBelow(_description, _plate, isWide ? 0 : -DESCRIPTION_OVERLAP);
    // Moved as one group, so the offsets set above survive.
    moveToPosition(LayoutGroup(_plate, _title, _description), 0, 0);
}

int MarketPanelsTitle::baseWidth() const
{
    return MeasureUtil::getWidth(_plate);
}

int MarketPanelsTitle::baseHeight() const
{
    return _description->visible() ? MeasureUtil::getBottom(_description) : MeasureUtil::getBottom(_plate);
}

} // namespace mq::game
