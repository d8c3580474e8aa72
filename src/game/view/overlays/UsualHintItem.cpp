/*
 * Builds a hint from a stretchable bubble, a pointer and two labels. The pointer stays fixed near
 * the origin; load sizes the bubble to its texts, and keepWithin then slides bubble and texts
 * together beneath it, so load has to come first.
 */
#include "game/view/overlays/UsualHintItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <algorithm>

namespace mq::game {

void UsualHintItem::init()
{
    const auto texture = GameSYS::textures->bg.hint_01_01();
    _bubble = addChild(create<gpu::Image>(texture));
    // Only the single middle pixel stretches, so the corners keep their shape at any size.
    _bubble->setScale9Grid(Rectangle{texture->width() / 2, texture->height() / 2, 1, 1});
    _pointer = addChild(create<gpu::Image>(GameSYS::textures->bg.hint_01_02()));
    LayoutUtil::moveBelow(_bubble, _pointer, -4);

    for (auto* label : {&_text, &_title}) {
        *label = display::VivarLabelFactory::getWithoutFiltersLabel();
        (*label)->setColor(0x333333);
        addChild((*label)->display());
    }
}

void UsualHintItem::load(const std::string& title, const std::string& text)
{
    _title->setText(title);
    _text->setText(text);
    _title->setY(0);
    LayoutUtil::moveBelow(_text, _title);

    _bubble->setHeight(MeasureUtil::getBottom(_text) + 20);
    // Texts of 120 and 260 give a width of 275; short ones give 200 + 15 = 215.
    _bubble->setWidth(std::max({MIN_WIDTH, _text->width(), _title->width()}) + 15);
    _pointer->setPosition(-33, -1);
    placeBubble(0);
}

void UsualHintItem::keepWithin(double left, double right)
{
    // Back to rest first, or the slide of an earlier call would add to this one.
    placeBubble(0);
    const double bubbleLeft = x() + _bubble->x();
    double shift = std::max(0.0, left - bubbleLeft);
    // The left side goes first: a bubble too wide for both limits is moved by its left edge alone.
    // With its left at 5 and a limit of 10, the shift is 5.
    if (shift == 0)
        shift = std::min(0.0, right - (bubbleLeft + _bubble->width()));
    // However far it slides, the pointer still hangs from the bubble's top edge.
    const double mostLeft = MeasureUtil::getRight(_pointer) - MeasureUtil::getRight(_bubble);
    const double mostRight = _pointer->x() - _bubble->x();
    placeBubble(std::clamp(shift, mostLeft, mostRight));
}

/// The bubble rests with its right edge 15 right of the pointer's, and extends to the left.
void UsualHintItem::placeBubble(double shift)
{
    LayoutUtil::moveToSameRight(_bubble, _pointer, 15);
    _bubble->setX(_bubble->x() + shift);
    LayoutUtil::moveToSamePosition(LayoutGroup(_title, _text), _bubble, 10, 5);
}

} // namespace mq::game
