#pragma once

namespace mq::display {

enum class Align { NONE, LEFT, RIGHT, TOP, BOTTOM, CENTER };

/// CENTER and RIGHT stay; anything else is LEFT.
constexpr Align asHorizontal(Align align)
{
    return align == Align::CENTER || align == Align::RIGHT ? align : Align::LEFT;
}

/// CENTER and BOTTOM stay; anything else is TOP.
constexpr Align asVertical(Align align)
{
    return align == Align::CENTER || align == Align::BOTTOM ? align : Align::TOP;
}

/// The share of the free room that lies before something aligned so.
constexpr double shareBefore(Align align)
{
    if (align == Align::CENTER)
        return 0.5;
    return align == Align::RIGHT || align == Align::BOTTOM ? 1 : 0;
}

} // namespace mq::display
