#include "game/screens/clanInfo/ui/MembersScrollPanel.h"

#include "frameworks/gpu/HitArea.h"
#include "game/screens/clanInfo/ui/BaseMemberItem.h"
#include "platform/gpu/RenderLayer.h"
#include "util/MathUtil.h"

namespace mq::game {

namespace {

constexpr int ROW_GAP = 8;
/// Rows are opaque down to this far above the bottom, and gone from FADE_END above it.
constexpr double FADE_START = 450;
constexpr double FADE_END = 200;

} // namespace

void MembersScrollPanel::init()
{
    _hitArea = addChild(create<display::HitArea>(0, 0));
    _rowContainer = addChild(create<gpu::Sprite>());
    // Above the rows, so that their labels and numbers are drawn over their plates.
    _parts.numbersLayer = addChild(create<gpu::RenderLayer>("numbers layer"));
    _parts.layer = addChild(create<gpu::RenderLayer>("label layer"));
    _scroller = create<TBScrollerGpu>(_rowContainer, Rectangle{}, this);
    _scroller->addReceiver(this);
}

void MembersScrollPanel::setHitAreaSize(double width, double height)
{
    _hitArea->setWidth(width);
    _hitArea->setHeight(height);
    setMask(Rectangle{0, 0, width, height});
    _rowContainer->setX((width - BaseMemberItem::WIDTH) / 2);
    refreshScroller();
}

void MembersScrollPanel::refreshScroller()
{
    _scroller->bound = Rectangle{_rowContainer->x(), 0, BaseMemberItem::WIDTH, scrollWindowHeight()};
    _scroller->refresh();
}

void MembersScrollPanel::placeRows(const std::vector<Ref<gpu::DisplayObject>>& rows)
{
    double top = 0;
    for (const auto& row : rows) {
        _rowContainer->addChild(row);
        row->setPosition(0, top);
        top += BaseMemberItem::HEIGHT + ROW_GAP;
    }
    _rowContainer->setY(0);
    refreshScroller();
    _scroller->activate();
    updateCurrentContentAlphas();
}

void MembersScrollPanel::removeRows()
{
    // The wheel scrolls the rows placed: with them gone there is nothing to scroll until the next placing.
    _scroller->deactivate();
    _rowContainer->removeChildren();
    _rowContainer->setY(0);
    refreshScroller();
}

void MembersScrollPanel::updateCurrentContentAlphas()
{
    const double areaHeight = _hitArea->height();
    for (int i = 0; i < _rowContainer->numChildren(); ++i) {
        gpu::DisplayObject& row = *_rowContainer->getChildAt(i);
        const double top = row.y() + _rowContainer->y();
        row.setVisible(top + BaseMemberItem::HEIGHT >= 0);
        row.setAlpha(MathUtil::limited((areaHeight - FADE_END - top) / (FADE_START - FADE_END), 0, 1));
    }
}

} // namespace mq::game
