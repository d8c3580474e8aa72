#include "game/uiComponents/button/IconButtonContent.h"

#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

IconButtonContent::IconButtonContent(Ref<gpu::DisplayObject> icon, Ref<gpu::DisplayObject> badge)
    : _icon(std::move(icon)), _badge(std::move(badge))
{
}

void IconButtonContent::init()
{
    addChild(_icon);
    if (_badge)
        reloadTopContetn(_badge);
}

void IconButtonContent::reloadIcon(Ref<gpu::DisplayObject> icon)
{
    removeChild(_icon);
    _icon = addChild(std::move(icon));
    _onSizeChange();
}

void IconButtonContent::reloadTopContetn(Ref<gpu::DisplayObject> badge)
{
    constexpr int OVERHANG = 15;

    if (_badge)
        removeChild(_badge);
    _badge = addChild(std::move(badge));
    LayoutUtil::moveToSameRight(_badge, _icon, OVERHANG);
    LayoutUtil::moveToSameBottom(_badge, _icon, OVERHANG);
}

int IconButtonContent::baseWidth() const
{
    return MeasureUtil::getWidth(_icon);
}

int IconButtonContent::baseHeight() const
{
    return MeasureUtil::getHeight(_icon);
}

} // namespace mq::game
